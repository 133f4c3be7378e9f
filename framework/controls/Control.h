#pragma once
#include <QColor>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace fw {

class Window;

enum class Kind {
  Label,
  BevelButton,
  PushButton,
  RadioButton,
  CheckBox,
  EditField,
  ComboBox,
  PopupMenu,
  ListBox,
  GroupBox,
  Canvas,
  PagePanel,
  TabPanel,
  Arrow,
  UpDownArrows,
  Separator,
  ProgressWheel,
  Rectangle,
  RoundRectangle,
  Oval,
  Timer,
  Thread,
};

// Design-time properties of one control, by name ("Text", "TextSize", "Bold", ...).
using Props = std::vector<std::pair<QString, QVariant>>;

// One row of a window's control table. Coordinates are window coordinates,
// also for children; `parent` names the containing control, `page` the page of
// a page or tab panel the control sits on.
struct ControlSpec {
  QString name;
  Kind kind;
  int left = 0, top = 0, width = 0, height = 0;
  Props props = {};
  QString parent = {};
  int page = -1;
};

// A control of a window. Subclasses add their own properties and events.
class Control {
 public:
  Control(Window& window, const ControlSpec& row, QWidget* widget);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const QString& Name() const { return name_; }
  Kind kind() const { return kind_; }
  Window& window() const { return window_; }
  QWidget* widget() const { return widget_; }
  Control* Parent() const { return parent_; }

  // Window coordinates.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);

  bool Visible() const;
  void SetVisible(bool visible);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  void SetFocus();  // keyboard focus to this control

  // Text style of controls that show text. Sizes are pixel sizes.
  QString TextFont() const { return font_; }
  double TextSize() const { return size_; }
  bool Bold() const { return bold_; }
  QColor TextColor() const { return textColor_; }
  void SetTextFont(const QString& family);
  void SetTextSize(double pixels);
  void SetBold(bool on);
  void SetItalic(bool on);
  void SetUnderline(bool on);
  void SetTextColor(const QColor& color);

  // Applies one design-time property; an unknown name is a failure.
  virtual void Apply(const QString& key, const QVariant& value);
  // Where children of this control live, and the page they sit on.
  virtual QWidget* ChildHost(int page);
  // Called when the window closes (timers stop).
  virtual void WindowClosing() {}

 protected:
  void ApplyFont();
  virtual void ApplyTextColor();
  // Builds the row-independent parts once the subclass has its widget ready.
  void Seat(const ControlSpec& row);

 private:
  void KeysToWindow();

  Window& window_;
  QString name_;
  Kind kind_;
  QWidget* widget_;
  Control* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // for controls without a widget
  bool visible_ = true;
  bool enabled_ = true;
  QString font_ = "System";
  double size_ = 0;
  bool bold_ = false, italic_ = false, underline_ = false;
  QColor textColor_ = Qt::black;
};

// Marks an event of a control while its handler runs. A dialog the handler opens
// runs the event loop, and Qt may report the same change again from inside it
// (a combo box does when the box takes the focus): the control drops such a
// report, so each change is delivered once and no handler runs inside itself.
class EventGate {
 public:
  bool Inside() const { return depth_ > 0; }
  void Run(const std::function<void()>& handler) {
    if (!handler) return;
    ++depth_;
    struct Leave {
      int& depth;
      ~Leave() { --depth; }
    } leave{depth_};
    handler();
  }

 private:
  int depth_ = 0;
};

// Creates a control of the row's kind on the window (the factory of all kinds).
std::unique_ptr<Control> MakeControl(Window& window, const ControlSpec& row);

}  // namespace fw
