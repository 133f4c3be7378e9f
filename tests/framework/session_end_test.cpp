// The end of the operator's session (SIGTERM, SIGHUP, SIGINT) ends a program's run as
// its Quit does: every window closes with its closing work and the run ends with 0.
// Nobody is left to answer: from then on a message goes to standard error and a
// question takes the answer of a box closed unanswered; a box up then goes, and what
// it says goes there too.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <optional>

#include "framework/app/Application.h"
#include "framework/app/SessionEnd.h"
#include "framework/base/Dialogs.h"
#include "framework/windows/Window.h"
#include "tests/support/RealDialogs.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/StandardError.h"
#include "tests/support/Ui.h"

namespace {

struct Closed {
  int times = 0;
  fw::AlertButton answered = fw::AlertButton::Action;
};
Closed closed;

// Tells and asks as it closes, once nobody can answer.
class Closing : public fw::Window {
 protected:
  void Layout() override { ApplyRecord({.title = "Counting", .width = 120, .height = 40}); }
  void OnClose() override {
    ++closed.times;
    fw::MsgBox("Closing with work to store");
    fw::AlertSpec question;
    question.message = "Store it?";
    question.cancelVisible = true;
    closed.answered = fw::ShowAlert(question);
  }
};

TEST(SessionEnd, EachSignalEndsTheRunAsQuitDoesAndTellsOnStandardError) {
  for (const auto& [number, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}}) {
    SCOPED_TRACE(name);
    closed = {};
    ScriptedDialogs dialogs;  // nothing may reach a box
    fw::Application app;
    fw::Single<Closing>();
    bool stuck = false;
    QObject run;
    QTimer::singleShot(0, &run, [number] { raise(number); });
    QTimer::singleShot(60'000, &run, [&] {  // bounds a hang only
      stuck = true;
      qApp->exit(1);
    });
    StandardError standardError;
    EXPECT_EQ(app.Run(), 0);
    const QString written = standardError.Written();
    EXPECT_FALSE(stuck);
    EXPECT_TRUE(fw::SessionEnd::Ended());
    EXPECT_EQ(closed.times, 1);
    EXPECT_EQ(fw::WindowCount(), 0);
    EXPECT_EQ(closed.answered, fw::AlertButton::Cancel);
    const QString program = QCoreApplication::applicationName();
    EXPECT_EQ(written, program + ": Closing with work to store\n" + program +
                           ": Store it?\nNot answered: the session has ended.\n");
    EXPECT_TRUE(dialogs.calls().empty());
    fw::testing::ResumeSession();
    EXPECT_FALSE(fw::SessionEnd::Ended());
  }
}

// A box up as the session ends waits for no answer: it goes, and what it says is on
// standard error, a question with the answer of a box closed unanswered.
TEST(SessionEnd, ABoxUpGoesAndWhatItSaysIsOnStandardError) {
  const QString program = QCoreApplication::applicationName();
  fw::AlertSpec question;
  question.message = "Store it?";
  question.cancelVisible = true;
  std::optional<fw::AlertButton> answered;
  struct Row {
    const char* what;
    std::function<void()> show;
    QString written;
  };
  const Row rows[] = {
      {"a message box", [] { fw::MsgBox("Not stored"); }, program + ": Not stored\n"},
      {"a question", [&] { answered = fw::ShowAlert(question); },
       program + ": Store it?\nNot answered: the session has ended.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    answered.reset();
    fw::Application app;
    std::optional<StandardError> standardError;  // from the box's showing on, Qt's words on it before
    bool went = false;
    {
      const WithRealDialogs real;
      WhenModalOpens([&standardError, &went](QWidget* box) {
        standardError.emplace();
        raise(SIGTERM);
        went = ui::Await([box] { return !box->isVisible(); });
      });
      QObject run;
      QTimer::singleShot(0, &run, row.show);
      EXPECT_EQ(app.Run(), 0);
      fw::testing::ResumeSession();  // the real dialogs' place, given back before they go
    }
    ASSERT_TRUE(standardError) << "no box showed";
    EXPECT_TRUE(went) << "the box waited for an answer";
    EXPECT_EQ(standardError->Written().toStdString(), row.written.toStdString());
    if (answered) {
      EXPECT_EQ(*answered, fw::AlertButton::Cancel);
    }
  }
}

}  // namespace
