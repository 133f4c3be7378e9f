#include "framework/input/Keyboard.h"

#include <QKeyEvent>
#include <map>
#include <optional>

namespace fw {
namespace {

// How a key went down: with the modifiers down at its press (the chord it
// belongs to until it comes up), or unseen: it was pressed while another program
// had the keyboard, and acts on nothing until it comes up.
struct Press {
  Qt::KeyboardModifiers chord;
  bool seen = true;
  int number = 0;  // the keys pressed before it and it, counted from the program's start
};
int pressesSoFar = 0;
// The keys that are down.
std::map<int, Press> downKeys;
// The keys that were down when the program lost the keyboard. Whether one still
// is, the program learns from its next event: a repeat keeps it in its chord, a
// press without a release before it is a new press (it came up meanwhile).
std::map<int, Press> heldAcrossLoss;
Qt::KeyboardModifiers modifiers;  // as they are now
// While a held key's repeat is handled: how it was pressed.
std::optional<Press> repeated;
// While the event of an unseen key is handled.
bool unseen = false;
// The last key that came up, when (the window system's time; 0 when unknown)
// and how it had gone down.
struct Release {
  int code = -1;
  quint64 time = 0;
  Press press;
};
Release lastRelease;

// The key as it went down, where the program knows it; otherwise unseen.
Press PressOf(int code) {
  if (const auto down = downKeys.find(code); down != downKeys.end()) return down->second;
  if (const auto held = heldAcrossLoss.find(code); held != heldAcrossLoss.end()) return held->second;
  return {modifiers, false};
}

// How the press a key event repeats went down, none when it is no repeat. The
// window system does not always mark a held key's repeats (on X it marks them
// only when the next event is already queued), so a repeat is also told from the
// key state: a press of a key that is down, or a press that comes at the very
// time its key came up (the release and press pair X repeats with).
std::optional<Press> RepeatOf(const QKeyEvent& event, int code) {
  if (event.isAutoRepeat()) return code < 0 ? Press{modifiers} : PressOf(code);
  if (event.type() != QEvent::KeyPress) return std::nullopt;
  if (const auto down = downKeys.find(code); down != downKeys.end()) return down->second;
  if (code >= 0 && lastRelease.code == code && event.timestamp() != 0 && lastRelease.time == event.timestamp())
    return lastRelease.press;
  return std::nullopt;
}

}  // namespace

namespace keyboard {

int VirtualKeyOf(int qtKey) {
  static const std::pair<int, int> table[] = {
      {Qt::Key_A, 0},        {Qt::Key_S, 1},      {Qt::Key_D, 2},          {Qt::Key_F, 3},       {Qt::Key_H, 4},
      {Qt::Key_G, 5},        {Qt::Key_Z, 6},      {Qt::Key_X, 7},          {Qt::Key_C, 8},       {Qt::Key_V, 9},
      {Qt::Key_B, 11},       {Qt::Key_Q, 12},     {Qt::Key_W, 13},         {Qt::Key_E, 14},      {Qt::Key_R, 15},
      {Qt::Key_Y, 16},       {Qt::Key_T, 17},     {Qt::Key_1, 18},         {Qt::Key_2, 19},      {Qt::Key_3, 20},
      {Qt::Key_4, 21},       {Qt::Key_6, 22},     {Qt::Key_5, 23},         {Qt::Key_Equal, 24},  {Qt::Key_9, 25},
      {Qt::Key_7, 26},       {Qt::Key_Minus, 27}, {Qt::Key_8, 28},         {Qt::Key_0, 29},      {Qt::Key_O, 31},
      {Qt::Key_U, 32},       {Qt::Key_I, 34},     {Qt::Key_P, 35},         {Qt::Key_Return, 36}, {Qt::Key_L, 37},
      {Qt::Key_J, 38},       {Qt::Key_K, 40},     {Qt::Key_N, 45},         {Qt::Key_M, 46},      {Qt::Key_Tab, 48},
      {Qt::Key_Backtab, 48}, {Qt::Key_Space, 49}, {Qt::Key_Backspace, 51}, {Qt::Key_Escape, 53}, {Qt::Key_Enter, 76},
      {Qt::Key_Delete, 117}, {Qt::Key_Left, 123}, {Qt::Key_Right, 124},    {Qt::Key_Down, 125},  {Qt::Key_Up, 126},
  };
  for (const auto& [qt, code] : table)
    if (qt == qtKey) return code;
  return -1;
}

namespace {
Qt::KeyboardModifier ModifierOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Control:
      return Qt::ControlModifier;
    case Qt::Key_Shift:
      return Qt::ShiftModifier;
    case Qt::Key_Alt:
      return Qt::AltModifier;
    case Qt::Key_Meta:
      return Qt::MetaModifier;
    default:
      return Qt::NoModifier;
  }
}
}  // namespace

void Track(const QKeyEvent& event) {
  modifiers = event.modifiers();
  // A modifier key's own press and release carry the state from before them.
  if (const Qt::KeyboardModifier own = ModifierOf(event.key()); own != Qt::NoModifier)
    modifiers.setFlag(own, event.type() == QEvent::KeyPress);
  const int code = VirtualKeyOf(event.key());
  repeated = RepeatOf(event, code);
  unseen = repeated && !repeated->seen;
  if (code < 0) return;
  if (event.isAutoRepeat() || (repeated && event.type() == QEvent::KeyPress)) {
    downKeys[code] = *repeated;  // down for certain, as it was pressed
  } else if (event.type() == QEvent::KeyPress) {
    downKeys[code] = {modifiers, true, ++pressesSoFar};
  } else if (event.type() == QEvent::KeyRelease) {
    lastRelease = {code, event.timestamp(), PressOf(code)};
    unseen = !lastRelease.press.seen;
    downKeys.erase(code);
  }
  heldAcrossLoss.erase(code);  // what this event says of the key is known now
}

void Done() {
  repeated.reset();
  unseen = false;
}

bool ActsOnNothing() { return unseen; }

int PressesSoFar() { return pressesSoFar; }

bool RepeatsPressBefore(int presses) { return repeated && repeated->number <= presses; }

void LoseKeyboard() {
  for (const auto& [code, press] : downKeys) heldAcrossLoss[code] = press;
  downKeys.clear();
  lastRelease = {};
  modifiers = Qt::NoModifier;
}

}  // namespace keyboard

namespace {
Qt::KeyboardModifiers Read() { return repeated ? repeated->chord : modifiers; }
}  // namespace

bool AsyncKeyDown(int virtualKey) { return downKeys.count(virtualKey) > 0; }
bool CommandKey() { return Read().testFlag(Qt::ControlModifier); }
bool ShiftKey() { return Read().testFlag(Qt::ShiftModifier); }
bool ControlKey() { return Read().testFlag(Qt::AltModifier); }
bool IsAutoRepeat() { return repeated.has_value(); }

QString KeyText(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Left:
      return QString(QChar(28));
    case Qt::Key_Right:
      return QString(QChar(29));
    case Qt::Key_Up:
      return QString(QChar(30));
    case Qt::Key_Down:
      return QString(QChar(31));
    case Qt::Key_Backspace:
      return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return QString(QChar(9));
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QString(QChar(13));
    case Qt::Key_Escape:
      return QString(QChar(27));
    case Qt::Key_Delete:
      return QString(QChar(127));
    default:
      break;
  }
  const int letter = event.key() - Qt::Key_A;
  if (letter >= 0 && letter < 26) {
    if (event.modifiers() & Qt::AltModifier) return QString(QChar(letter + 1));
    if (event.modifiers() & Qt::ControlModifier) {
      const QChar typed('a' + letter);
      return QString(event.modifiers() & Qt::ShiftModifier ? typed.toUpper() : typed);
    }
  }
  return event.text();
}

bool IsTypedKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
      return false;
    default:
      return true;
  }
}

}  // namespace fw
