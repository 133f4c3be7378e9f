// The operator's keyboard on the X display: keys sent with XTest through the tests'
// own connection, each call returning once the program has handled them.
#include "tests/support/xdisplay/XDisplay.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <utility>

// Xlib last: its macros (Status, Bool, KeyPress) would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {

unsigned KeyCode(unsigned long keysym) {
  const unsigned code = XKeysymToKeycode(detail::Connection(), keysym);
  if (code == 0) ADD_FAILURE() << "no key gives keysym " << keysym;
  return code;
}

void Send(unsigned long keysym, bool down) {
  XTestFakeKeyEvent(detail::Connection(), KeyCode(keysym), down ? True : False, CurrentTime);
}

void Modifiers(unsigned modifiers, bool down) {
  const std::pair<unsigned, unsigned long> keys[] = {{Shift, XK_Shift_L}, {Ctrl, XK_Control_L}, {Alt, XK_Alt_L}};
  for (const auto& [mask, keysym] : keys)
    if (modifiers & mask) Send(keysym, down);
}

// A key's press and release with the modifier keys held around it, not yet synced.
void SendTap(unsigned long keysym, unsigned modifiers) {
  Modifiers(modifiers, true);
  Send(keysym, true);
  Send(keysym, false);
  Modifiers(modifiers, false);
}

// The character's key, with Shift where the key gives it shifted.
void SendCharacter(QChar c) {
  const unsigned long keysym = c.unicode();  // Latin-1 keysyms are their characters
  const bool shifted = XkbKeycodeToKeysym(detail::Connection(), KeyCode(keysym), 0, 0) != keysym;
  SendTap(keysym, shifted ? unsigned(Shift) : 0u);
}

}  // namespace

void Tap(unsigned long keysym, unsigned modifiers) {
  SendTap(keysym, modifiers);
  Sync();
}

void TapUnhandled(unsigned long keysym, unsigned modifiers) {
  SendTap(keysym, modifiers);
  XSync(detail::Connection(), False);
}

void Type(const QString& text) {
  for (const QChar c : text) {
    SendCharacter(c);
    Sync();
  }
}

void TypeOn(const QString& text, const std::function<void()>& typed) {
  xcb_connection_t* programs = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  qsizetype next = 0;
  unsigned lastCode = 0;
  int lastPresses = 0;  // the presses of the last key sent once it has reached the program
  bool done = false;
  QTimer pace;
  QObject::connect(&pace, &QTimer::timeout, [&] {
    if (next > 0 && detail::PressesSeen(lastCode) < lastPresses) return;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->windowHandle() && !window->windowHandle()->isExposed()) return;
    if (next == text.size()) {
      pace.stop();
      if (typed) typed();
      done = true;
      return;
    }
    // What the program asked of the server so far (a window mapped, the keyboard given
    // to it) is done before the key arrives: one round trip on its own connection.
    std::free(xcb_get_input_focus_reply(programs, xcb_get_input_focus(programs), nullptr));
    const QChar c = text[next++];
    lastCode = KeyCode(c.unicode());
    lastPresses = detail::PressesSeen(lastCode) + 1;
    SendCharacter(c);
    XFlush(detail::Connection());
  });
  pace.start(1);
  Await([&] { return done; }, "the keys typed on to reach the program");
  Sync();
}

void Hold(unsigned long keysym, int repeats, unsigned modifiers) {
  const unsigned code = KeyCode(keysym);
  const int wanted = detail::PressesSeen(code) + 1 + repeats;
  Modifiers(modifiers, true);
  Send(keysym, true);
  XSync(detail::Connection(), False);
  Await([&] { return detail::PressesSeen(code) >= wanted; }, "the server's repeats of a held key");
  Send(keysym, false);
  Modifiers(modifiers, false);
  Sync();
}

void HoldChord(unsigned long keysym, unsigned modifiers, int ms, LetGo letGo) {
  const unsigned code = KeyCode(keysym);
  Modifiers(modifiers, true);
  Send(keysym, true);
  XSync(detail::Connection(), False);
  QTest::qWait(ms);
  const auto letGoOf = [&](bool modifiersNow) { modifiersNow ? Modifiers(modifiers, false) : Send(keysym, false); };
  letGoOf(letGo.modifiersFirst);
  if (letGo.gapMs > 0) {
    Sync();  // what was repeated with the modifiers still down has been handled
    const int before = detail::PressesSeen(code);
    QTest::qWait(letGo.gapMs);
    if (letGo.modifiersFirst && modifiers)
      Await([&] { return detail::PressesSeen(code) > before; }, "a repeat of the key with its modifiers up");
  }
  letGoOf(!letGo.modifiersFirst);
  Sync();
}

void Press(unsigned long keysym) {
  Send(keysym, true);
  Sync();
}

void Release(unsigned long keysym) {
  Send(keysym, false);
  Sync();
}

void AwaitRepeats(unsigned long keysym, int repeats) {
  const unsigned code = KeyCode(keysym);
  const int wanted = detail::PressesSeen(code) + repeats;
  Await([&] { return detail::PressesSeen(code) >= wanted; }, "the server's repeats of a held key");
}

int PressesOf(unsigned long keysym) { return detail::PressesSeen(KeyCode(keysym)); }

}  // namespace xdisplay
