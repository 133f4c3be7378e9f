#pragma once
// What a window keeps of its place on the screen and of its full screen, beside the
// window's own code for both (WindowScreen.cpp): where the program placed it, and
// what a window manager may undo as it puts the window in or out of full screen.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

namespace fw::detail {

struct ScreenState {
  // The window that keeps the keyboard when a window manager gives it to this one
  // (as it makes this one full screen, or maps it), and the operator's latest action then.
  QPointer<QWidget> keepsKeyboard;
  int keyboardAction = 0;
  // Where the pointer was then, and whether the operator has moved it onto this one
  // since: a window manager whose keyboard follows the pointer gives it this one
  // for that (i3), and would take the pointer away with a keyboard handed back.
  QPoint pointerThen;
  bool pointedAt = false;
  // The window this one handed the keyboard back to: the click it had it for may come after.
  QPointer<QWidget> handedBackTo;
  // Shown to take the keyboard before it was on the screen, and the operator's latest
  // action then: a busy desktop may put it there after the operator has clicked another.
  bool activateOnExpose = false;
  int shownAction = 0;
  // Held above keepsKeyboard on their monitor while it is full screen and that one has
  // the keyboard back: a window manager may keep a full-screen window in front only
  // while it has the keyboard (openbox), and stack it under that window.
  std::unique_ptr<QObject> aboveHold;
  // The window that had the keyboard when this one was taken out of full screen by
  // it, and the operator's latest action then: a window manager may stack this one
  // above that window as it takes it out.
  QPointer<QWidget> staysInFront;
  int fullScreenAction = 0;
  // staysInFront is raised as the window manager tells this window out of full
  // screen, and again as it puts it in a frame anew.
  bool frontOnStateChange = false;
  std::unique_ptr<QObject> reframeWatch;
  // Taken off the screen to go full screen on another monitor: it comes back once
  // the window manager has let go of it (WatchLettingGo).
  std::unique_ptr<QObject> letGo;
  // Where it stood as it was shown, before it was on the screen: a window manager may
  // put it on another monitor as it maps it.
  std::optional<QPoint> shownAt;
  // Asked for full screen before it was on the screen, where the program last placed it.
  bool fullScreenOnExpose = false;
  std::optional<QPoint> placed;
};

// Gives the window the keyboard unless a question holds it; whether it did.
bool GiveKeyboard(QWidget* window);

}  // namespace fw::detail
