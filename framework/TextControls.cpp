#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

#include <algorithm>

#include "framework/Controls.h"
#include "framework/Guard.h"
#include "framework/KeyFilter.h"
#include "framework/OneLine.h"
#include "framework/Text.h"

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

// The rows a line of text inks, from its baseline (top above is negative).
// Drawn, not taken from the font's bounds: those miss glyphs where small
// capitals and capitals mix.
struct Ink {
  int top = 0, bottom = -1;
  int Height() const { return bottom - top + 1; }
};

Ink InkOf(const QFont& font, const QString& text) {
  static QHash<QString, Ink> measured;
  const QString key = font.key() + '\n' + text;
  if (auto known = measured.constFind(key); known != measured.cend()) return *known;
  const QFontMetrics metrics(font);
  const int room = 3 * metrics.height();  // the line's height above and below its baseline
  QImage image(metrics.horizontalAdvance(text) + 2 * room, 2 * room, QImage::Format_Grayscale8);
  image.fill(255);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(room, room, text);
  }
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    if (std::any_of(row, row + image.width(), [](uchar grey) { return grey < 255; })) {
      if (ink.bottom < ink.top) ink.top = y - room;
      ink.bottom = y - room;
    }
  }
  if (measured.size() > 1000) measured.clear();
  measured.insert(key, ink);
  return ink;
}

// How a line of text is drawn in a label of a given height so that no glyph is
// cut: where its ink would touch the top or bottom row the line moves down or
// up, and where it is taller than the room it is drawn smaller.
struct LineFit {
  QFont font;
  int shift = 0;  // pixels down from where the label's top alignment puts it
};

LineFit FitLine(QFont font, const QString& shown, int height) {
  if (shown.trimmed().isEmpty() || height < 3) return {font, 0};
  for (;;) {
    const Ink ink = InkOf(font, shown);
    const int ascent = QFontMetrics(font).ascent();
    const int top = ascent + ink.top, bottom = ascent + ink.bottom;
    if (top >= 1 && bottom <= height - 2) return {font, 0};
    if (ink.Height() <= height - 2) return {font, top < 1 ? 1 - top : height - 2 - bottom};
    if (font.pixelSize() <= 1) return {font, 0};
    font.setPixelSize(font.pixelSize() - 1);
  }
}

// A label whose text is drawn whole (see LineFit). Text that wraps onto more
// lines is drawn as laid out.
class LabelWidget : public QLabel {
 public:
  // The last fit is kept: a label mostly repaints the text it fitted last.
  LineFit Fit(const QString& shown) const {
    const QSize room = contentsRect().size();
    if (!(fitted_.text == shown && fitted_.room == room && fitted_.wrap == wordWrap() && fitted_.font == font()))
      fitted_ = {shown, room, wordWrap(), font(), Measure(shown, room)};
    return fitted_.fit;
  }

 private:
  LineFit Measure(const QString& shown, QSize room) const {
    if (wordWrap() && QFontMetrics(font()).horizontalAdvance(shown) > room.width()) return {font(), 0};
    return FitLine(font(), shown, room.height());
  }

  struct Fitted {
    QString text;
    QSize room;
    bool wrap = false;
    QFont font;
    LineFit fit;
  };
  mutable Fitted fitted_{{}, {-1, -1}, false, {}, {}};

 protected:
  void paintEvent(QPaintEvent* event) override {
    const LineFit fit = Fit(text());
    if (fit.shift == 0 && fit.font == font()) return QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setFont(fit.font);
    // The moved line may stand out of the moved rectangle: the widget's own edges clip, not the text's.
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextDontClip;
    style()->drawItemText(&painter, contentsRect().translated(0, fit.shift), flags, palette(), isEnabled(), text(),
                          foregroundRole());
  }
};

LabelWidget* Shows(const Label& label) { return static_cast<LabelWidget*>(label.widget()); }

}  // namespace

Label::Label(Window& window, const ControlSpec& row) : Control(window, row, new LabelWidget) {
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

int Label::TextWidth(const QString& text) const {
  const QString shown = Shown(text);
  return QFontMetrics(Shows(*this)->Fit(shown).font).horizontalAdvance(shown);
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
