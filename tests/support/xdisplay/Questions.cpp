/*
 * Answers the program's questions as an operator would on the X display. AnswerBy turns each
 * Answer into clicks, keys or focus changes on the box. TapAndAnswer hooks AnswerBy to the next
 * modal box, taps the key that asks, and runs the event loop until the box is answered and closed.
 * The other functions wait for the keyboard or set it straight.
 */
#include "tests/support/xdisplay/Questions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include "tests/support/RealDialogs.h"
#include "tests/support/xdisplay/XDisplay.h"

// Xlib last: its macros (Status, Bool) would clash with Qt's names.
#include "tests/support/xdisplay/Connection.h"

namespace xdisplay {
namespace {

// Clicks the middle of the first button whose text matches exactly; with no match it records a
// test failure that does not stop the test.
void ClickButton(QWidget* box, const QString& caption) {
  for (QPushButton* button : box->findChildren<QPushButton*>())
    if (button->text() == caption) return ClickAt(button, button->width() / 2, button->height() / 2);
  ADD_FAILURE() << "no button " << caption.toStdString();
}

// A visible top-level window with no native window yet counts as on the screen; only one with a
// window that is not exposed makes this false.
bool EveryWindowOnTheScreen() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->windowHandle() && !window->windowHandle()->isExposed()) return false;
  return true;
}

// Keys go where the window manager gives the keyboard: to the question once it has it.
void KeyOnTheQuestion(QWidget* box, unsigned long key) {
  AwaitTheKeyboard(box);
  Tap(key);
}

}  // namespace

void ExpectTitled(QWidget* box) {
  Display* display = detail::Connection();
  const std::string program = QGuiApplication::applicationDisplayName().toStdString();
  EXPECT_EQ(detail::WmName(display, box->winId()).toStdString(), program) << "WM_NAME";
  EXPECT_EQ(detail::NetWmName(display, box->winId()).toStdString(), program) << "_NET_WM_NAME";
}

std::string NameOf(Answer answer) {
  switch (answer) {
    case Answer::Stay:
      return "SafeButton";
    case Answer::Go:
      return "OtherButton";
    case Answer::Escape:
      return "Escape";
    case Answer::Return:
      return "Return";
    case Answer::CloseBox:
      return "CloseBox";
    case Answer::AwayAndBack:
      return "AnotherProgramAndBackThenEscape";
  }
  return "";
}

void AnswerBy(Answer answer, QWidget* box, const QString& stay, const QString& go) {
  switch (answer) {
    case Answer::Stay:
      return ClickButton(box, stay);
    case Answer::Go:
      return ClickButton(box, go);
    case Answer::Escape:
      return KeyOnTheQuestion(box, XK_Escape);
    case Answer::Return:
      return KeyOnTheQuestion(box, XK_Return);
    case Answer::CloseBox:
      return CloseBox(box);
    case Answer::AwayAndBack:
      // The box holds the keyboard before it is taken away, so that giving it back is a real
      // change.
      AwaitTheKeyboard(box);
      // A window shown just before the question (the progress window) is on the
      // screen first, or the window manager, mapping it late, would give it the
      // keyboard after the operator gave it to another program.
      Await(EveryWindowOnTheScreen, "the program's windows on the screen");
      Settle();
      FocusOtherProgram();
      // Focus comes back to the box before Escape, because KeyOnTheQuestion waits for the box to
      // be the active window.
      Focus(box);
      return KeyOnTheQuestion(box, XK_Escape);
  }
}

void TapAndAnswer(unsigned long keysym, unsigned modifiers, Answer answer, const QString& stay, const QString& go) {
  WithRealDialogs real;
  bool asked = false;
  WhenModalOpens([&](QWidget* box) {
    asked = true;
    ExpectTitled(box);
    AnswerBy(answer, box, stay, go);
  });
  // Taken before the tap, so it is the window the key went to; QPointer becomes null if that
  // window is deleted while the question is up.
  const QPointer<QWidget> keyWindow = QApplication::activeWindow();
  Tap(keysym, modifiers);
  // Both conditions are needed: before the callback runs there is no modal widget yet, so `asked`
  // alone tells "not yet shown" apart from "answered".
  Await([&] { return asked && !QApplication::activeModalWidget(); }, "the question to be answered");
  // After AwayAndBack the window manager may leave the keyboard elsewhere, so the key's window is
  // focused again, as the operator clicks it.
  if (answer == Answer::AwayAndBack && keyWindow && keyWindow->isVisible()) Focus(keyWindow);
}

void AwaitTheKeyboard(QWidget* window) {
  Await([window] { return QApplication::activeWindow() == window; }, "the keyboard on " + window->windowTitle());
}

void FocusAsAWindowManagerMapping(QWidget* window) {
  Display* display = detail::Connection();
  XSetInputFocus(display, window->winId(), RevertToParent, CurrentTime);
  // XSync returns only once the server has handled the focus change, so its events are queued
  // before Sync() runs.
  XSync(display, False);
  Sync();
}

}  // namespace xdisplay
