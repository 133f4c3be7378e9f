#pragma once
// framework/windows: the windows. A window built from its record and its control
// table, its place, size and full screen on the monitors (Screens.h), the unscaled
// view, what is asked of the X window system directly (WindowSystem.h), menus and
// the menu bar. It may use every other folder of the framework.
#include <QColor>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "framework/base/Failure.h"
#include "framework/controls/Control.h"
#include "framework/controls/Events.h"
#include "framework/drawing/TextFit.h"

class QMainWindow;
class QWidget;

namespace fw {

class MenuBar;
namespace detail {
class UnscaledView;
}

// The stored record a window is built from.
struct WindowRecord {
  QString title;
  int width = 300;
  int height = 300;
  int frame = 0;  // 0 document, 2 modal dialog, 3 floating, 9 metal
  bool composite = false;
  int placement = 0;  // 0 default, 2 centred on the main screen, 4 staggered
  std::optional<QColor> backColor = std::nullopt;
  bool closeButton = true;
  bool minimizeButton = true;
  bool maximizeButton = false;
  bool resizable = false;
  bool liveResize = false;
  int minWidth = 64, minHeight = 64, maxWidth = 32000, maxHeight = 32000;
  bool visible = true;
  bool fullScreen = false;
  bool menuBarVisible = true;
  // False: the window never shows a menu bar, its whole area is content; the
  // menu shortcuts still work while it is in front.
  bool hasMenuBar = true;
  // True: what an operator's action changes here is painted the moment the
  // action has been handled, before any other window repaints (the on-air
  // window, which must not wait behind the repaint of the button clicked).
  bool paintsFirst = false;
  // The smallest size its controls draw a text at: a text that does not fit at it is
  // broken into lines or shortened (see TextFit.h).
  int smallestText = kLegibleTextSize;
  // True: width and height are device pixels, and the window and every picture in
  // it are drawn one to one whatever the desktop's scaling, which the other
  // windows follow (the on-air window, whose pixels the keyer takes as they
  // are). Such a window shows no menu bar.
  bool unscaled = false;
  // True: a compositor is asked to leave the window's pixels alone while it is full
  // screen (no fades, shadows or dimming of its own over them), as a video output
  // asks: the keyer takes them as they are.
  bool bypassCompositor = false;
};

// A window: its record, its controls (built from a control table, found by
// name) and its event handlers. Windows are single instances reached through
// Single<W>() (which creates one) or IfOpen<W>() (which never does). A window
// whose record is not resizable advertises one size, its menu bar included.
class Window : public QObject {
 public:
  Window();
  ~Window() override;

  // Builds the window (Layout, CreateControls), runs its opening, then shows it
  // when its record says visible. Called once, by the accessor.
  void Build();

  QString Title() const;
  void SetTitle(const QString& title);
  int Frame() const { return record_.frame; }
  bool Composite() const { return record_.composite; }
  int SmallestTextSize() const { return record_.smallestText; }

  // Left and Top of the window's client area (menu bar included) in screen coordinates.
  virtual int Left() const;
  virtual int Top() const;
  virtual void SetLeft(int left);
  virtual void SetTop(int top);
  int Width() const;
  int Height() const;

  bool Visible() const;
  void Show();
  void Hide();
  void Close();
  // The window system's close box (a desktop's close request): closes the
  // window unless its CancelClose refuses.
  void CloseBoxPressed();
  bool IsClosing() const { return closing_; }

  bool FullScreen() const;
  void SetFullScreen(bool on);
  bool MenuBarVisible() const;
  void SetMenuBarVisible(bool visible);  // no menu bar shows where the record has none

  void SetMenuBar(MenuBar* bar);
  MenuBar* menuBar() const { return menuBar_; }

  QWidget* Handle() const;   // the top-level widget (what the operating system sees)
  QWidget* Content() const;  // the content area; control coordinates start at its corner
  void SetFocus();           // keyboard focus to the window itself
  // How many times code gave a window or control the focus: a button press tells by
  // it whether its handler placed the focus.
  static int FocusGiven();
  static void NoteFocusGiven();
  // The keys to the window's own map, taken from any control of it that holds the
  // focus (also while the window is not the active one), without counting as given.
  void KeysToMap();

  // Control look-up by name, letter case ignored; a missing name is a failure.
  Control& Find(const QString& name) const;
  Control* FindOrNull(const QString& name) const;
  template <class C>
  C& Get(const QString& name) const {
    auto* control = dynamic_cast<C*>(&Find(name));
    if (!control)
      throw NilObjectException("Control " + name + " on window " + Title() + " is not of the kind asked for");
    return *control;
  }
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  // The handlers bound so far, as control and event ("btn_go_Action"), in binding order.
  const QStringList& BoundHandlers() const { return bound_; }

  // Event entry points, called by the framework.
  void EnableMenuItems() { OnEnableMenuItems(); }
  bool KeyDown(const QString& key) { return OnKeyDown(key); }
  bool MouseDown(int x, int y) { return OnMouseDown(x, y); }
  void MovedByWindowSystem() { OnMoved(); }
  void Activated();
  void Exposed();
  void StateSetByWindowManager();
  void FullScreenChangedByWindowSystem() { OnFullScreenChanged(); }

  // A token alive while the window is open; weak references watch it.
  std::weak_ptr<void> LifeToken() const { return life_; }

 protected:
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void OnOpen() {}
  virtual void OnClose() {}
  // True keeps the window open when its close box is pressed; a Close() by the
  // program is never refused.
  virtual bool CancelClose() { return false; }
  virtual void OnMoved() {}
  // The window system put the window in or out of full screen itself (a window
  // manager's own key, say).
  virtual void OnFullScreenChanged() {}
  virtual bool OnKeyDown(const QString&) { return false; }
  virtual bool OnMouseDown(int, int) { return false; }
  virtual void OnEnableMenuItems() {}

  void ApplyRecord(const WindowRecord& record);
  // Builds the controls of a table in order. A name used twice (letter case
  // ignored), an unknown parent or an unknown property fails at once.
  void AddControls(std::span<const ControlSpec> table);
  // Tab takes the keyboard focus through these controls in this order, where
  // it differs from their creation order.
  void SetTabOrder(std::initializer_list<QString> names);

  // Attaches a handler: Bind(&Button::Action, "btn_go", this, &MyWindow::btn_go_Action).
  // A missing control or one of another kind fails.
  template <class C, class R, class... A, class W, class M>
  void Bind(std::function<R(A...)> C::*slot, const QString& name, W* self, M method) {
    Attach(Get<C>(name), slot, self, method);
  }
  // A combo box's handler for a change of its text and for the operator choosing
  // the row already chosen: a row chosen again is taken anew (read again after a
  // look-up that failed, say).
  template <class W, class M>
  void BindChoice(const QString& box, W* self, M method) {
    Bind(&ComboBox::Change, box, self, method);
    Bind(&ComboBox::ChosenAgain, box, self, method);
  }
  // The same where the window may lack the control: true when it bound the handler.
  template <class C, class R, class... A, class W, class M>
  bool BindIfPresent(std::function<R(A...)> C::*slot, const QString& name, W* self, M method) {
    return BindIfPresent(slot, name,
                         std::function<R(A...)>([self, method](A... args) -> R { return (self->*method)(args...); }));
  }
  // A handler that is not a method of the window, such as one of a table of buttons.
  template <class C, class R, class... A>
  bool BindIfPresent(std::function<R(A...)> C::*slot, const QString& name, std::function<R(A...)> handler) {
    auto* control = dynamic_cast<C*>(FindOrNull(name));
    if (control) Attach(*control, slot, std::move(handler));
    return control != nullptr;
  }

 private:
  void MoveFrame(const QPoint& to);
  template <class C, class R, class... A, class W, class M>
  void Attach(C& control, std::function<R(A...)> C::*slot, W* self, M method) {
    Attach(control, slot, std::function<R(A...)>([self, method](A... args) -> R { return (self->*method)(args...); }));
  }
  template <class C, class R, class... A>
  void Attach(C& control, std::function<R(A...)> C::*slot, std::function<R(A...)> handler) {
    control.*slot = std::move(handler);
    bound_ << control.Name() + "_" + EventName(slot);
  }
  void FixSize();  // one size, the menu bar included, unless the record is resizable
  void KeepOtherInFront();
  void Place();
  void Present();  // shows the built window as its record says
  void StopTimers();

  WindowRecord record_;
  MenuBar* menuBar_ = nullptr;
  QPointer<QMainWindow> frame_;
  QWidget* content_ = nullptr;
  std::unique_ptr<detail::UnscaledView> unscaled_;
  std::vector<std::unique_ptr<Control>> controls_;
  // Each control by its name case-folded: handlers and timers look their controls up
  // by name at every turn.
  QHash<QString, Control*> byName_;
  QStringList bound_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  bool built_ = false;
  bool closing_ = false;
  // The window that had the keyboard when this one was put in or out of full screen
  // by it, and the operator's action that did so: a window manager may give a window
  // the keyboard as it makes it full screen, and stack it above that window as it
  // takes it out.
  QPointer<QWidget> keepsKeyboard_;
  QPointer<QWidget> staysInFront_;
  int fullScreenAction_ = 0;
  // staysInFront_ is raised as the window manager tells this window out of full
  // screen, and again as it puts it in a frame anew.
  bool frontOnStateChange_ = false;
  std::unique_ptr<QObject> reframeWatch_;
  // Asked for full screen before it was on the screen, where the program last placed it.
  bool fullScreenOnExpose_ = false;
  std::optional<QPoint> placed_;
  std::unique_ptr<QObject> windowSystemWatch_;
};

// The open windows, front to back; hidden windows count.
int WindowCount();
// Closes every open window, each running its closing work (at quitting and between
// tests). Closing them all this way is no reason to run the application's
// last-window handler.
void CloseAllWindows();
Window* WindowAt(int index);
Window* FrontWindow();
// The window in front for the operator: the one the window system keeps active (a
// floating window shown beside it leaves it so); while none of the program's is
// active, the frontmost one shown.
Window* ActiveWindow();

template <class W>
W* IfOpen() {
  for (int i = 0; i < WindowCount(); ++i)
    if (auto* window = dynamic_cast<W*>(WindowAt(i))) return window;
  return nullptr;
}

template <class W>
W& Single() {
  if (W* open = IfOpen<W>()) return *open;
  auto* window = new W();
  window->Build();
  return *window;
}

// A reference to a window that reads as none once the window has closed.
class WeakWindow {
 public:
  WeakWindow() = default;
  WeakWindow(Window* window) : window_(window), token_(window ? window->LifeToken() : std::weak_ptr<void>()) {}
  Window* get() const { return token_.expired() ? nullptr : window_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  Window* window_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace fw
