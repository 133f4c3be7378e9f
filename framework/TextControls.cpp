#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "framework/Controls.h"
#include "framework/Guard.h"
#include "framework/KeyFilter.h"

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

}  // namespace

Label::Label(Window& window, const ControlSpec& row) : Control(window, row, new QLabel) {
  auto* label = static_cast<QLabel*>(widget());
  label->setTextFormat(Qt::PlainText);  // never rich text
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  Seat(row);
}

void Label::SetText(const QString& text) {
  text_ = text;
  // A single "&" marks a hidden access letter; a doubled one shows one "&".
  QString shown = text;
  shown.replace("&&", QChar(0x1)).remove('&').replace(QChar(0x1), '&');
  static_cast<QLabel*>(widget())->setText(shown);
}

void Label::SetTextAlign(int align) {
  align_ = align;
  static_cast<QLabel*>(widget())->setAlignment(Alignment(align) | Qt::AlignTop);
}

int Label::TextWidth(const QString& text) const { return QFontMetrics(widget()->font()).horizontalAdvance(text); }

void Label::Apply(const QString& key, const QVariant& value) {
  if (key == "Text")
    SetText(value.toString());
  else if (key == "TextAlign")
    SetTextAlign(value.toInt());
  else if (key == "Multiline")
    static_cast<QLabel*>(widget())->setWordWrap(value.toBool());
  else
    Control::Apply(key, value);
}

EditField::EditField(Window& window, const ControlSpec& row) : Control(window, row, new QLineEdit) {
  auto* edit = static_cast<QLineEdit*>(widget());
  edit->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(edit, &QLineEdit::textEdited, edit, [this] {
    if (TextChange) Guard(TextChange);
  });
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [this] {
    if (LostFocus) Guard(LostFocus);
  });
  new KeyFilter(edit, &KeyDown);
  Seat(row);
}

QString EditField::Text() const { return static_cast<QLineEdit*>(widget())->text(); }

void EditField::SetText(const QString& text) {
  auto* edit = static_cast<QLineEdit*>(widget());
  const QString before = edit->text();
  edit->setText(text);  // may be cut to LimitText
  if (edit->text() != before && TextChange) TextChange();
}

int EditField::LimitText() const {
  const int limit = static_cast<QLineEdit*>(widget())->maxLength();
  return limit >= 32767 ? 0 : limit;
}

void EditField::SetLimitText(int characters) {
  static_cast<QLineEdit*>(widget())->setMaxLength(characters > 0 ? characters : 32767);
}

void EditField::SetSelection(int start, int length) { static_cast<QLineEdit*>(widget())->setSelection(start, length); }

void EditField::Apply(const QString& key, const QVariant& value) {
  auto* edit = static_cast<QLineEdit*>(widget());
  if (key == "Text")
    edit->setText(value.toString());
  else if (key == "LimitText")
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
