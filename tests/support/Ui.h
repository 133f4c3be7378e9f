#pragma once
// Driving real windows from tests: controls found by name, real Qt events.
#include <QImage>
#include <QString>
#include <functional>
#include <initializer_list>

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"

namespace ui {

void Click(const fw::Control& control);                      // a real mouse click in its middle
void ClickArrow(const fw::Control& arrows, bool up);         // the upper or lower arrow of up/down arrows
void Type(const fw::Control& control, const QString& text);  // real key presses
// Chooses a row of a combo box or pop-up menu by its text, as a choice from its list
// does; a row that is not there fails the test.
void Pick(const fw::Control& list, const QString& row);
void Key(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Key(const fw::Window& window, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Settle(int milliseconds = 0);  // runs the event loop, deferred deletes included
// Runs the event loop until the database's work queue has run every job and handed
// back every answer, and what the answers started has run too; a hang fails the test.
void AwaitDatabase();
// Runs the event loop until `done` holds; whether it did. The deadline only
// bounds a hang: a busy machine is slow, never wrong.
bool Await(const std::function<bool()>& done);
// Runs the event loop until the window system has activated the window (given
// it the keyboard), or has shown it on screen; the same deadline bounds a hang.
bool AwaitActive(QWidget* window);
bool AwaitExposed(QWidget* window);
// Runs `start`, which sets something going on the main-loop timer, holds the
// event loop up for `stallMs`, then gives it one chance to make up what it
// missed. What ran in that chance ran for at least leastMs and at most mostMs,
// however busy the machine: a count over time is checked between the two.
struct Stalled {
  qint64 leastMs;
  qint64 mostMs;
};
Stalled StartThenStall(const std::function<void()>& start, int stallMs);
QImage Grab(const fw::Window& window);                           // the content area, one pixel a pixel
void Screenshot(const fw::Window& window, const QString& name);  // PNG into the build folder
void Screenshot(const QImage& picture, const QString& name);      // a part of a window, enlarged say
void Screenshot(QWidget& widget, const QString& name);           // a widget of its own (an open list)
// The windows side by side, left to right, in one PNG into the build folder.
void ScreenshotBeside(std::initializer_list<const fw::Window*> windows, const QString& name);
void CloseAllWindows();  // each runs its closing work; the last-window handler does not run

}  // namespace ui
