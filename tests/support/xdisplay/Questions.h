#pragma once
// A question or message of the program's, answered as the operator answers it on the
// X display: a click on one of its buttons, Escape or Return once it has the keyboard,
// its close box, or the keyboard given to another program and back, then Escape.
#include <QString>
#include <string>

class QWidget;

namespace xdisplay {

enum class Answer { Stay, Go, Escape, Return, CloseBox, AwayAndBack };
constexpr Answer kEveryAnswer[] = {Answer::Stay,   Answer::Go,       Answer::Escape,
                                   Answer::Return, Answer::CloseBox, Answer::AwayAndBack};
// The box (a question, a message, a notice) is titled with the program's name in both
// properties, as its windows are: a window manager or tool that reads only the old
// one, WM_NAME, shows it too.
void ExpectTitled(QWidget* box);

// A name for a test case: letters only.
std::string NameOf(Answer answer);

// `stay` is the caption of the button that leaves things as they are ("Cancel", a
// message's "OK"), `go` that of the other.
void AnswerBy(Answer answer, QWidget* box, const QString& stay, const QString& go);

// The key, tapped quickly as a busy machine gets it (its release queued behind its
// press), asks with the program's real dialogs; the question is answered so. The
// window manager gives the keyboard back to the program that last had it before the
// question: from another program, the operator clicks the window the key went to.
void TapAndAnswer(unsigned long keysym, unsigned modifiers, Answer answer, const QString& stay, const QString& go);

// Runs the event loop until the window has the keyboard.
void AwaitTheKeyboard(QWidget* window);

// The X input focus set on the window straight, whatever question is up, as a window
// manager sets it on a window as it maps it (the air, mapped late by a busy one while
// the question comes). Returns once the program has handled what followed.
void FocusAsAWindowManagerMapping(QWidget* window);

}  // namespace xdisplay
