#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <optional>


#include "framework/base/Guard.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/controls/OneLine.h"
#include "framework/drawing/TextFit.h"
#include "framework/input/KeyFilter.h"
#include "framework/windows/Window.h"

namespace fw {
namespace {

Qt::Alignment Alignment(int align) {
  switch (align) {
    case 2:
      return Qt::AlignHCenter;
    case 3:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

// A label whose text is drawn whole (see FitText), in the part of its box that no
// control stacked above it covers: a list reaching down across the top of a label
// leaves the label's text the rows below it.
class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(int smallest) : smallest_(smallest) {}
  // How the text is drawn: the room no control above covers, and the fit in it.
  struct Fitted {
    QString text;
    QRect room;
    int flags = 0;
    QFont font;
    TextFit fit;
  };
  // The last fit is kept: a label mostly repaints the text it fitted last.
  const Fitted& Fit(const QString& shown) const {
    const QRect room = FreeRoom(shown);
    const int flags = Flags();
    if (!(fitted_.text == shown && fitted_.room == room && fitted_.flags == flags && fitted_.font == font()))
      fitted_ = {shown, room, flags, font(),
                 FitText(font(), shown, room, flags, {.smallest = smallest_, .inset = kInset})};
    return fitted_;
  }
  QRect FreeRoom(const QString& shown) const {
    QRect room = contentsRect();
    if (!parentWidget() || shown.trimmed().isEmpty()) return room;
    // A text wider than the room spans it; the ink of a shorter one is measured, once
    // a control above crosses the room: a label repaints far more often than that.
    const QRect whole = room;
    std::optional<QRect> ink;
    const auto inkOf = [&] {
      if (!ink) {
        const bool wide = AdvanceUpTo(fontMetrics(), shown, whole.width()) > whole.width();
        ink = wide ? whole : InkIn(font(), shown, whole, Flags());
      }
      return *ink;
    };
    const QObjectList& siblings = parentWidget()->children();
    for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
      const auto* above = qobject_cast<const QWidget*>(siblings[i]);
      if (!above || !above->isVisible() || qobject_cast<const QLabel*>(above)) continue;
      // Only a band across the line's top or bottom: controls meant to lie over a
      // label's end (the on-air colour tiles) leave its line where it is.
      const QRect over = QRect(mapFromParent(above->pos()), above->size()).intersected(room);
      if (over.isEmpty() || over.height() >= room.height() || over.left() > inkOf().left() ||
          over.right() < inkOf().right())
        continue;
      if (over.top() == room.top())
        room.setTop(over.bottom() + 1);
      else if (over.bottom() == room.bottom())
        room.setBottom(over.top() - 1);
    }
    return room;
  }
  int Flags() const {
    return int(QStyle::visualAlignment(layoutDirection(), alignment())) | (wordWrap() ? Qt::TextWordWrap : 0);
  }

 private:
  static constexpr int kInset = 1;  // a row kept free above and below the ink
  const int smallest_;
  mutable Fitted fitted_{{}, {-1, -1, 0, 0}, 0, {}, {}};

 protected:
  void paintEvent(QPaintEvent* event) override {
    const Fitted& fitted = Fit(text());
    const TextFit& fit = fitted.fit;
    if (fit.shift.isNull() && fit.font == font() && fit.shown == fitted.text && fitted.room == contentsRect())
      return QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setFont(fit.font);
    // The moved line may stand out of the moved rectangle: the widget's own edges clip, not the text's.
    style()->drawItemText(&painter, fitted.room.translated(fit.shift), fitted.flags | Qt::TextDontClip, palette(),
                          isEnabled(), fit.shown, foregroundRole());
  }
};

LabelWidget* Shows(const Label& label) { return static_cast<LabelWidget*>(label.widget()); }

}  // namespace

Label::Label(Window& window, const ControlSpec& row)
    : Control(window, row, new LabelWidget(window.SmallestTextSize())) {
  auto* label = Shows(*this);
  label->setTextFormat(Qt::PlainText);  // never rich text
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  Seat(row);
}

void Label::SetText(const QString& text) {
  // Copies made every frame mostly write what is there already.
  if (text == text_) return;
  text_ = text;
  Shows(*this)->setText(Shown(text));
  if (TextChanged) TextChanged();
}

void Label::WindowClosing() {
  if (TextChanged) TextChanged();
}

void Label::SetTextAlign(int align) {
  align_ = align;
  Shows(*this)->setAlignment(Alignment(align) | Qt::AlignTop);
}

QRect Label::TextInk() const {
  const auto* label = Shows(*this);
  const auto& fitted = label->Fit(label->text());
  return InkIn(fitted.fit.font, fitted.fit.shown, fitted.room.translated(fitted.fit.shift), fitted.flags);
}

TextFit Label::Fitted() const {
  const auto* label = Shows(*this);
  return label->Fit(label->text()).fit;
}

int Label::TextWidth(const QString& text) const {
  const QString shown = Shown(text);
  return QFontMetrics(Shows(*this)->Fit(shown).fit.font).horizontalAdvance(shown);
}

void Label::Apply(const QString& key, const QVariant& value) {
  if (key == "Text")
    SetText(value.toString());
  else if (key == "TextAlign")
    SetTextAlign(value.toInt());
  else if (key == "Multiline")
    Shows(*this)->setWordWrap(value.toBool());
  else
    Control::Apply(key, value);
}

EditField::EditField(Window& window, const ControlSpec& row)
    : Control(window, row, new QLineEdit), rules_(new OneLineRules(widget())) {
  auto* edit = static_cast<QLineEdit*>(widget());
  edit->setFocusPolicy(Qt::StrongFocus);
  edit->setValidator(rules_);
  QObject::connect(edit, &QLineEdit::textEdited, edit, [this](const QString& text) {
    // The rules may give back the text as it was (a key past the limit): no change.
    if (text == reported_ || textChanging_.Inside()) return;
    reported_ = text;
    Guard([this] { textChanging_.Run(TextChange); });
  });
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [this] {
    if (!losingFocus_.Inside()) Guard([this] { losingFocus_.Run(LostFocus); });
  });
  new KeyFilter(edit, &KeyDown);
  Seat(row);
}

QString EditField::Text() const { return static_cast<QLineEdit*>(widget())->text(); }

void EditField::SetText(const QString& text) {
  auto* edit = static_cast<QLineEdit*>(widget());
  const QString before = edit->text();
  edit->setText(text);  // may be cut to LimitText
  reported_ = edit->text();
  if (edit->text() != before) textChanging_.Run(TextChange);
}

int EditField::LimitText() const { return rules_->Limit(); }

void EditField::SetLimitText(int characters) {
  rules_->SetLimit(characters);
  auto* edit = static_cast<QLineEdit*>(widget());
  if (characters > 0 && CharacterCount(edit->text()) > characters) SetText(edit->text());
}

void EditField::SetSelection(int start, int length) { static_cast<QLineEdit*>(widget())->setSelection(start, length); }

void EditField::Apply(const QString& key, const QVariant& value) {
  auto* edit = static_cast<QLineEdit*>(widget());
  if (key == "Text") {
    edit->setText(value.toString());
    reported_ = edit->text();
  } else if (key == "LimitText")
    SetLimitText(value.toInt());
  else if (key == "ReadOnly")
    edit->setReadOnly(value.toBool());
  else if (key == "Password")
    edit->setEchoMode(value.toBool() ? QLineEdit::Password : QLineEdit::Normal);
  else if (key == "Border")
    edit->setFrame(value.toBool());
  else if (key == "TextAlign")
    edit->setAlignment(Alignment(value.toInt()) | Qt::AlignVCenter);
  else if (key == "TabStop")
    edit->setFocusPolicy(value.toBool() ? Qt::StrongFocus : Qt::ClickFocus);
  else
    Control::Apply(key, value);
}

}  // namespace fw
