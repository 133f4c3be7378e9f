#pragma once
// The pieces the consoles' control tables are written with: each gives the
// design properties of one kind of control the way the layouts state them.
#include <QColor>

#include "framework/controls/Control.h"

namespace control_table {

// Label alignments and arrow facings as the framework reads them.
constexpr int kLeftAligned = 1, kCentred = 2;
constexpr int kRight = 0, kLeft = 1, kUp = 2, kDown = 3;

// The preview's team colours, and the black of its frames.
inline const QColor kHomeBlue(0x0E, 0x0A, 0xC4);
inline const QColor kAwayRed(0xD2, 0x1A, 0x1A);
inline const QColor kBlack(0x00, 0x00, 0x00);

inline const fw::Props kHidden = {{"Visible", false}};
inline const fw::Props kHiddenOff = {{"Visible", false}, {"Enabled", false}};

inline fw::Props operator+(fw::Props props, const fw::Props& more) {
  props.insert(props.end(), more.begin(), more.end());
  return props;
}

inline fw::Props Label(const char* text, double size) { return {{"Text", text}, {"TextSize", size}}; }
inline fw::Props Centred(const char* text, double size) {
  return Label(text, size) + fw::Props{{"TextAlign", kCentred}};
}
inline fw::Props Tinted(const char* text, double size, const QColor& colour) {
  return Centred(text, size) + fw::Props{{"TextColor", colour}};
}
inline fw::Props Caption(const char* caption, double size = 0) { return {{"Caption", caption}, {"TextSize", size}}; }
inline fw::Props Group(const char* caption, double size = 10) { return {{"Caption", caption}, {"TextSize", size}}; }
inline fw::Props Radio(const char* caption, bool on, double size) {
  return {{"Caption", caption}, {"Value", on}, {"TextSize", size}};
}
inline fw::Props Facing(int facing) { return {{"Facing", facing}}; }
inline fw::Props Field(double size = 10) { return {{"TextSize", size}}; }
inline fw::Props TwoDigits(double size) { return {{"TextSize", size}, {"LimitText", 2}}; }
// The design rows, the first chosen; handlers are bound later, so choosing it runs none.
inline fw::Props Rows(const char* rows, double size) {
  return {{"InitialValue", rows}, {"ListIndex", 0}, {"TextSize", size}};
}

}  // namespace control_table
