#pragma once
// framework/windows: the windows. A window built from its record and its control
// table (its record in WindowRecord.h), the open windows (OpenWindows.h), its place,
// size and full screen on the monitors (WindowScreen.h, Screens.h, and WindowSystem.h
// for what Qt has no word for), the unscaled view, menus and the menu bar. It may use
// every other folder of the framework.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "framework/base/Failure.h"
#include "framework/controls/Control.h"
#include "framework/controls/Events.h"
#include "framework/windows/OpenWindows.h"
#include "framework/windows/WindowRecord.h"
#include "framework/windows/WindowScreen.h"

class QMainWindow;
class QWidget;

namespace fw {

class MenuBar;
namespace detail {
class CompositorCatchUp;
class UnscaledView;
}  // namespace detail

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
  // Full screen on the monitor that holds the point where the window's client area
  // would go (Left, Top): shown in a frame, it reaches that monitor only full screen.
  void SetFullScreenAt(int left, int top);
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
  void Clicked();
  void ClickEnded();
  void PointerEntered();
  void Exposed();
  // Around the window's paint of what it was asked to update, to the screen.
  void PaintBegins();
  void PaintEnds();
  void StateSetByWindowManager();
  void FullScreenChangedByWindowSystem();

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
  // The window system told the window's state: it may have put the window in or out
  // of full screen itself (a window manager's own key, say), or not changed it.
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
  void ComeBackFullScreen(const QPoint& to, bool keyboard);  // see SetFullScreenAt
  void KeepOnMonitor(const QPoint& shownAt);  // mapped on another monitor than it was shown on
  void PassKeyboardOn();                      // to the next window, as this one goes with it
  void KeepKeyboardWith(QWidget* window);     // once, should a window manager activate this one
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
  detail::ScreenState screen_;  // where it was placed, and its full screen
  std::unique_ptr<QObject> windowSystemWatch_;
  std::unique_ptr<detail::CompositorCatchUp> compositorCatchUp_;  // where the compositor can lose a paint
};

}  // namespace fw
