#pragma once
// The program's real Qt dialogs in a test, in place of the scripted responder, answered
// as the operator answers them: by keys and clicks on the dialog itself.
#include <Qt>
#include <functional>

class QWidget;

namespace fw {
class DialogResponder;
}

// The real dialogs while it lives; then the responder it replaced again.
class WithRealDialogs {
 public:
  WithRealDialogs();
  ~WithRealDialogs();
  WithRealDialogs(const WithRealDialogs&) = delete;
  WithRealDialogs& operator=(const WithRealDialogs&) = delete;

 private:
  fw::DialogResponder* previous_;
};

// Runs `answer` on the next modal dialog that opens, from inside its event loop. A
// dialog the answer leaves open fails the test and is hidden, so no test hangs in one.
void WhenModalOpens(std::function<void(QWidget*)> answer);

// A key typed on the dialog: to its control with the keyboard focus, as a real key goes.
void KeyOnDialog(QWidget* dialog, Qt::Key key);
