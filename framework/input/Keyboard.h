#pragma once
// framework/input: what the operator does. The keyboard's state (which keys are
// held, as the programs ask it), the key filter a control hands its keys through,
// and the count of operator actions each event belongs to (OperatorAction.h). It
// uses Qt and framework/base only.
#include <QString>

class QKeyEvent;

namespace fw {

// Virtual key codes the programs read (the classic desktop layout's codes).
namespace vk {
constexpr int A = 0, S = 1, D = 2, F = 3, H = 4, G = 5, Z = 6, X = 7, C = 8, V = 9;
constexpr int Tab = 48, Space = 49, Delete = 51, Escape = 53, Return = 36, Enter = 76;
constexpr int Left = 123, Right = 124, Down = 125, Up = 126;
}  // namespace vk

// Physical key state, tracked from press and release events. A key held down is
// one press: while one of its repeats is handled, the modifiers read are those it
// was pressed with, so a key pressed as part of a chord stays in that chord until
// it comes up, whichever key of the chord is let go first, and also when the
// program loses the keyboard and gets it back meanwhile. A key whose press the
// program did not see (it went down while another program had the keyboard)
// acts on nothing until it comes up. Once the keyboard has been with another
// program, a question or another of the program's windows, a key reads as down
// again only once an event of it says so: its release may have gone elsewhere, or
// nowhere.
bool AsyncKeyDown(int virtualKey);
bool CommandKey();  // Ctrl on Linux
bool ShiftKey();
bool ControlKey();  // Alt on Linux
// True while the key event being handled is an auto-repeat of a held key, so a
// key handler can let a held key act once; also where the window system did not
// mark the repeat (a press of a key already down, or one at the time it came up).
bool IsAutoRepeat();

// The key as the programs' key handlers see it: the typed character, or a
// control character for the special keys (arrows 28-31, return 13, tab 9, ...).
// With the command key (Ctrl) a letter stays the letter; with the control key
// (Alt) it becomes its control character.
QString KeyText(const QKeyEvent& event);
// False for a modifier key pressed on its own: key handlers never see those.
bool IsTypedKey(const QKeyEvent& event);

namespace keyboard {
void Track(const QKeyEvent& event);  // called by the application as a key event comes in
void Done();                         // ... and when it has been handled
bool ActsOnNothing();                // the event being handled is of a key pressed unseen
void LoseKeyboard();                 // another program, a question or another window has the keyboard
int VirtualKeyOf(int qtKey);         // -1 when the key has no code
// The keys pressed so far, a held key once; and whether the event being handled is a
// repeat of a key pressed before that many had been (a key held into a question).
int PressesSoFar();
bool RepeatsPressBefore(int presses);
}  // namespace keyboard

}  // namespace fw
