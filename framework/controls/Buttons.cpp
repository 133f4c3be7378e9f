#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "framework/base/Guard.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/drawing/TextFit.h"
#include "framework/windows/Window.h"

namespace fw {

// Runs `lost` once when another widget of `held`'s window is pressed or takes
// the focus, before it acts; the window itself taking the focus from code does
// not count.
class PressWatch : public QObject {
 public:
  PressWatch(QWidget* held, std::function<void()> lost) : QObject(held), held_(held), lost_(std::move(lost)) {}
  void Start() { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::FocusIn) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || widget == held_ || widget->window() != held_->window()) return false;
    if (!press && widget->focusPolicy() == Qt::NoFocus) return false;
    qApp->removeEventFilter(this);
    lost_();
    return false;
  }

 private:
  QWidget* held_;
  std::function<void()> lost_;
};

namespace {

// Button captions follow the label rule: a single "&" is a hidden access mark
// (no underline and no Alt shortcut, Alt being the windows' control key) and
// "&&" shows one "&". The caption is kept as written for the code that reads it.
const char* const kCaption = "fwCaption";

void ShowCaption(QAbstractButton* button, FontFitter* fitter, const QString& caption) {
  button->setProperty(kCaption, caption);
  fitter->Refit();
}

// The other options of a radio button's group: the radio buttons beside it.
std::vector<FontFitter*> OptionsBeside(QAbstractButton* radio) {
  std::vector<FontFitter*> options;
  if (!radio->parent()) return options;
  for (QObject* sibling : radio->parent()->children())
    if (auto* other = qobject_cast<QRadioButton*>(sibling); other && other != radio)
      if (FontFitter* fitter = FitterOf(*other)) options.push_back(fitter);
  return options;
}

// A caption is drawn at the largest size, not above its own nor below the window's
// smallest, at which it fits the room the style gives it, inside the button; a check
// box or radio button caption is broken into lines where the control is tall enough
// for them. A caption that fits nowhere is shortened in its middle, where its two ends
// tell it from its neighbours ("AWAY ... +1"), its whole text the button's tool tip.
// The options of one group are drawn at one size.
FontFitter* FitCaption(QAbstractButton* button, QStyle::SubElement room, int smallest) {
  const bool push = room == QStyle::SE_PushButtonContents;
  const auto whole = [button] { return Shown(button->property(kCaption).toString()); };
  FontFitter::Text text;
  text.text = whole;
  text.room = [button, room] {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(room, &option, button);
  };
  text.flags = (push ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
  text.rules = {.smallest = smallest, .moving = Moving::Not, .breaksAtBlanks = !push, .shortening = Qt::ElideMiddle};
  text.show = [button, whole](const TextFit& fit) {
    button->setFont(fit.font);
    button->setText(Literal(fit.shown));
    button->setToolTip(ShowsWhole(fit, whole()) ? QString() : whole());
  };
  if (room == QStyle::SE_RadioButtonContents) text.group = [button] { return OptionsBeside(button); };
  return new FontFitter(button, text);
}

QString CaptionOf(const Control& control) { return control.widget()->property(kCaption).toString(); }

// Check boxes and radio buttons answer a click anywhere in their control, not
// only on the box and the caption's text.
template <class B>
class WholeAreaButton : public B {
 protected:
  bool hitButton(const QPoint& at) const override { return this->rect().contains(at); }
};

}  // namespace

PushButton::PushButton(Window& window, const ControlSpec& row) : Control(window, row, new QPushButton) {
  auto* button = static_cast<QPushButton*>(widget());
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoDefault(false);
  fitter_ = FitCaption(button, QStyle::SE_PushButtonContents, window.SmallestTextSize());
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (!Action) return;
    const int given = Window::FocusGiven();
    const std::weak_ptr<void> open = this->window().LifeToken();
    Guard(Action);
    // After a press the keys go to the window's map, as after a click on its
    // background, unless the handler placed the focus itself.
    if (!open.expired() && Window::FocusGiven() == given) this->window().KeysToMap();
  });
  Seat(row);
}

QString PushButton::Caption() const { return CaptionOf(*this); }
void PushButton::SetCaption(const QString& caption) {
  ShowCaption(static_cast<QPushButton*>(widget()), fitter_, caption);
}

void PushButton::Push() {
  if (Action) Action();
}

void PushButton::Apply(const QString& key, const QVariant& value) {
  auto* button = static_cast<QPushButton*>(widget());
  if (key == "Caption")
    SetCaption(value.toString());
  else if (key == "Default") {
    default_ = value.toBool();
    button->setDefault(default_);
  } else if (key == "Cancel") {
    // Escape is left to the window's own key handler.
  } else if (key == "BackColor") {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, value.value<QColor>());
    button->setPalette(palette);
  } else
    Control::Apply(key, value);
}

RadioButton::RadioButton(Window& window, const ControlSpec& row)
    : Control(window, row, new WholeAreaButton<QRadioButton>) {
  auto* radio = static_cast<QRadioButton*>(widget());
  radio->setAutoExclusive(false);  // exclusivity is ours, so "off" is allowed
  radio->setFocusPolicy(Qt::NoFocus);
  fitter_ = FitCaption(radio, QStyle::SE_RadioButtonContents, window.SmallestTextSize());
  QObject::connect(radio, &QRadioButton::clicked, radio, [this, radio] {
    // A click always turns the button on.
    radio->setChecked(!radio->isChecked());
    Guard([this] { SetValue(true); });
  });
  QObject::connect(radio, &QRadioButton::pressed, radio, [this] { Pressed(); });
  Seat(row);
}

void RadioButton::Pressed() {
  if (!pressWatch_)
    pressWatch_ = new PressWatch(widget(), [this] {
      if (LostFocus) Guard(LostFocus);
    });
  pressWatch_->Start();
}

QString RadioButton::Caption() const { return CaptionOf(*this); }
void RadioButton::SetCaption(const QString& caption) {
  ShowCaption(static_cast<QRadioButton*>(widget()), fitter_, caption);
}
bool RadioButton::Value() const { return static_cast<QRadioButton*>(widget())->isChecked(); }

void RadioButton::SetValue(bool on) {
  auto* radio = static_cast<QRadioButton*>(widget());
  if (radio->isChecked() == on) return;
  radio->setChecked(on);
  if (!on) return;
  for (QObject* sibling : radio->parent()->children())
    if (auto* other = qobject_cast<QRadioButton*>(sibling); other && other != radio) other->setChecked(false);
  if (Action) Action();
}

void RadioButton::Apply(const QString& key, const QVariant& value) {
  if (key == "Caption")
    SetCaption(value.toString());
  else if (key == "Value")
    static_cast<QRadioButton*>(widget())->setChecked(value.toBool());
  else
    Control::Apply(key, value);
}

CheckBox::CheckBox(Window& window, const ControlSpec& row) : Control(window, row, new WholeAreaButton<QCheckBox>) {
  auto* box = static_cast<QCheckBox*>(widget());
  box->setFocusPolicy(Qt::NoFocus);
  fitter_ = FitCaption(box, QStyle::SE_CheckBoxContents, window.SmallestTextSize());
  QObject::connect(box, &QCheckBox::clicked, box, [this] {
    if (Action) Guard(Action);
  });
  Seat(row);
}

QString CheckBox::Caption() const { return CaptionOf(*this); }
void CheckBox::SetCaption(const QString& caption) { ShowCaption(static_cast<QCheckBox*>(widget()), fitter_, caption); }
bool CheckBox::Value() const { return static_cast<QCheckBox*>(widget())->isChecked(); }

void CheckBox::SetValue(bool on) {
  auto* box = static_cast<QCheckBox*>(widget());
  if (box->isChecked() == on) return;
  box->setChecked(on);
  if (Action) Action();
}

void CheckBox::Apply(const QString& key, const QVariant& value) {
  auto* box = static_cast<QCheckBox*>(widget());
  if (key == "Caption")
    SetCaption(value.toString());
  else if (key == "Value")
    box->setChecked(value.toBool());
  else if (key == "TabStop")
    box->setFocusPolicy(value.toBool() ? Qt::StrongFocus : Qt::NoFocus);
  else
    Control::Apply(key, value);
}

namespace {

// A small drawn triangle that reports mouse-downs.
class ArrowWidget : public QWidget {
 public:
  explicit ArrowWidget(Arrow& arrow) : arrow_(arrow) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    QPolygonF triangle;
    switch (arrow_.Facing()) {
      case 0:
        triangle << r.topLeft() << QPointF(r.right(), r.center().y()) << r.bottomLeft();
        break;
      case 1:
        triangle << r.topRight() << QPointF(r.left(), r.center().y()) << r.bottomRight();
        break;
      case 2:
        triangle << r.bottomLeft() << QPointF(r.center().x(), r.top()) << r.bottomRight();
        break;
      default:
        triangle << r.topLeft() << QPointF(r.center().x(), r.bottom()) << r.topRight();
        break;
    }
    painter.setBrush(isEnabled() ? QColor(60, 60, 60) : QColor(170, 170, 170));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(triangle);
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    if (arrow_.MouseDown) Guard([&] { arrow_.MouseDown(at.x(), at.y()); });
  }

 private:
  Arrow& arrow_;
};

class UpDownWidget : public QWidget {
 public:
  explicit UpDownWidget(UpDownArrows& arrows) : arrows_(arrows) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(60, 60, 60));
    painter.setPen(Qt::NoPen);
    const qreal w = width(), h = height();
    painter.drawPolygon(QPolygonF{{2, h / 2 - 2}, {w / 2, 2}, {w - 2, h / 2 - 2}});
    painter.drawPolygon(QPolygonF{{2, h / 2 + 2}, {w / 2, h - 2}, {w - 2, h / 2 + 2}});
  }
  void mousePressEvent(QMouseEvent* event) override {
    auto& handler = event->position().y() < height() / 2.0 ? arrows_.Up : arrows_.Down;
    if (handler) Guard(handler);
  }

 private:
  UpDownArrows& arrows_;
};

}  // namespace

Arrow::Arrow(Window& window, const ControlSpec& row) : Control(window, row, new ArrowWidget(*this)) { Seat(row); }

void Arrow::Apply(const QString& key, const QVariant& value) {
  if (key == "Facing") {
    facing_ = value.toInt();
    widget()->update();
  } else
    Control::Apply(key, value);
}

UpDownArrows::UpDownArrows(Window& window, const ControlSpec& row) : Control(window, row, new UpDownWidget(*this)) {
  Seat(row);
}

}  // namespace fw
