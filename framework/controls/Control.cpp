/*
 * Binds one row of a window's control table to an optional Qt widget and keeps its position,
 * visibility, focus and text style in step with that widget. The constructor resolves the parent
 * by name, and Seat then places the widget inside the parent's host, applies the row's properties
 * and sets the font. Row coordinates are window coordinates and widget positions are host
 * coordinates, so the geometry methods convert between them by walking up the parent chain. A
 * control without a widget keeps its geometry only in its own fields.
 */
#include "framework/controls/Control.h"

#include <QWidget>

#include "framework/base/Failure.h"
#include "framework/drawing/Fonts.h"
#include "framework/windows/Window.h"

namespace fw {

Control::Control(Window& window, const ControlSpec& row, QWidget* widget)
    : window_(window), name_(row.name), kind_(row.kind), widget_(widget) {
  // With no parent name the control is seated on the window's content, and no lookup happens.
  if (row.parent.isEmpty()) return;
  // A parent name that FindOrNull cannot resolve at this point is a failure.
  parent_ = window.FindOrNull(row.parent);
  if (!parent_)
    throw Failure("Control " + name_ + " on window " + window.Title() +
                  " names no control of the window as its parent: " + row.parent);
}

Control::~Control() = default;  // widgets belong to the window's widget tree

void Control::Seat(const ControlSpec& row) {
  left_ = row.left;
  top_ = row.top;
  width_ = row.width;
  height_ = row.height;
  if (widget_) {
    // The host comes from the parent's ChildHost, which may depend on the row's page; the base
    // ChildHost throws when the parent has no widget.
    QWidget* host = parent_ ? parent_->ChildHost(row.page) : window_.Content();
    widget_->setParent(host);
    widget_->setObjectName(name_);
    // For example, a parent at window (100, 50) and a row at (110, 60) put the widget at (10, 10)
    // within its host.
    const QPoint origin = parent_ ? QPoint(parent_->Left(), parent_->Top()) : QPoint(0, 0);
    widget_->setGeometry(row.left - origin.x(), row.top - origin.y(), row.width, row.height);
    widget_->show();  // stacking follows creation order
  }
  // Properties are applied after the geometry is set, and the font is applied even when no text
  // property was given.
  for (const auto& [key, value] : row.props) Apply(key, value);
  ApplyFont();
}

void Control::Apply(const QString& key, const QVariant& value) {
  if (key == "Visible")
    SetVisible(value.toBool());
  else if (key == "Enabled")
    SetEnabled(value.toBool());
  else if (key == "TextFont")
    SetTextFont(value.toString());
  else if (key == "TextSize")
    SetTextSize(value.toDouble());
  else if (key == "Bold")
    SetBold(value.toBool());
  else if (key == "Italic")
    SetItalic(value.toBool());
  else if (key == "Underline")
    SetUnderline(value.toBool());
  else if (key == "TextColor")
    SetTextColor(value.value<QColor>());
  else
    throw Failure("Control " + name_ + " on window " + window_.Title() + " has no property " + key);
}

QWidget* Control::ChildHost(int) {
  if (!widget_) throw Failure(("Control " + name_ + " cannot hold controls").toStdString());
  return widget_;
}

int Control::Left() const {
  if (!widget_) return left_;
  // A widget's x is relative to its host, so the parents' window positions are added; with the
  // parent at 100 and x at 10, this returns 110.
  return (parent_ ? parent_->Left() : 0) + widget_->x();
}
int Control::Top() const {
  if (!widget_) return top_;
  return (parent_ ? parent_->Top() : 0) + widget_->y();
}
int Control::Width() const { return widget_ ? widget_->width() : width_; }
int Control::Height() const { return widget_ ? widget_->height() : height_; }

void Control::SetLeft(int left) {
  left_ = left;
  // This is the inverse of Left, turning the window coordinate back into a host coordinate.
  if (widget_) widget_->move(left - (parent_ ? parent_->Left() : 0), widget_->y());
}
void Control::SetTop(int top) {
  top_ = top;
  if (widget_) widget_->move(widget_->x(), top - (parent_ ? parent_->Top() : 0));
}
void Control::SetWidth(int width) {
  width_ = width;
  if (widget_) widget_->resize(width, widget_->height());
}
void Control::SetHeight(int height) {
  height_ = height;
  if (widget_) widget_->resize(widget_->width(), height);
}

bool Control::Visible() const { return visible_; }
void Control::SetVisible(bool visible) {
  visible_ = visible;
  if (!widget_) return;
  // The check runs before hiding, while the focus may still lie inside the widget.
  if (!visible) KeysToWindow();
  widget_->setVisible(visible);
}

bool Control::Enabled() const { return enabled_; }
void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!widget_) return;
  if (!enabled) KeysToWindow();
  widget_->setEnabled(enabled);
}

// A control that can no longer take keys hands them to its window's map; Qt
// would pass them on to the next field in the window.
void Control::KeysToWindow() {
  QWidget* focus = widget_->window()->focusWidget();
  // The widget or any of its descendants holding the focus counts as this control holding it.
  if (focus && (focus == widget_ || widget_->isAncestorOf(focus))) window_.KeysToMap();
}

void Control::SetFocus() {
  if (!widget_) return;
  // The window is told before the widget takes the focus.
  Window::NoteFocusGiven();
  widget_->setFocus(Qt::OtherFocusReason);
}

void Control::SetTextFont(const QString& family) {
  font_ = family;
  ApplyFont();
}
void Control::SetTextSize(double pixels) {
  size_ = pixels;
  ApplyFont();
}
void Control::SetBold(bool on) {
  bold_ = on;
  ApplyFont();
}
void Control::SetItalic(bool on) {
  italic_ = on;
  ApplyFont();
}
void Control::SetUnderline(bool on) {
  underline_ = on;
  ApplyFont();
}

void Control::SetTextColor(const QColor& color) {
  textColor_ = color;
  ApplyTextColor();
}

void Control::ApplyFont() {
  if (widget_) widget_->setFont(MakeFont(font_, size_, bold_, italic_, underline_));
}

void Control::ApplyTextColor() {
  if (!widget_) return;
  QPalette palette = widget_->palette();
  // Three palette roles are set, so that labels, buttons and text fields all take the colour.
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) palette.setColor(role, textColor_);
  widget_->setPalette(palette);
}

}  // namespace fw
