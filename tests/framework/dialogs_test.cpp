/*
 * Tests the framework's dialog calls MsgBox, ShowAlert, SelectColor and GetOpenFile through three
 * responders. ScriptedDialogs records each call and answers from queues filled beforehand.
 * WithRealDialogs shows the real Qt boxes, which WhenModalOpens answers from a callback once each
 * opens. With no responder in place, a dialog fails the test and gets a default answer.
 * ScriptedDialogs objects nest, each restoring the responder it replaced when it ends.
 * ReadTextFile is tested against files in a temporary directory.
 */
#include "framework/base/Dialogs.h"

#include "tests/support/RealDialogs.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "framework/base/Failure.h"
#include "framework/base/Guard.h"

#include <functional>
#include <vector>

using fw::AlertButton;
using fw::AlertSpec;

namespace {

// Returns the first child push button showing the caption, or null if none does. Tests use it to
// find and click the buttons of a QMessageBox.
QPushButton* buttonCaptioned(QWidget* dialog, const QString& caption) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

// Answers are queued per kind before the calls. calls() then holds all five calls in order,
// including the message boxes, which take no answer.
TEST(ScriptedDialogs, RecordsEveryDialogAndAnswersFromItsQueues) {
  ScriptedDialogs dialogs;
  dialogs.answerAlert(AlertButton::Alternate);
  dialogs.answerColor(Qt::red);
  dialogs.answerFile("/tmp/roster.csv");

  fw::MsgBox("Saved");
  AlertSpec alert;
  alert.message = "Reset stats?";
  alert.explanation = "Both teams";
  EXPECT_EQ(fw::ShowAlert(alert), AlertButton::Alternate);
  EXPECT_EQ(fw::SelectColor("Home colour", Qt::blue), QColor(Qt::red));
  EXPECT_EQ(fw::GetOpenFile("*.csv"), "/tmp/roster.csv");
  fw::MsgBox("Done");

  ASSERT_EQ(dialogs.calls().size(), 5u);
  using Kind = ScriptedDialogs::Kind;
  const Kind kinds[] = {Kind::MessageBox, Kind::Alert, Kind::SelectColor, Kind::OpenFile, Kind::MessageBox};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(dialogs.calls()[i].kind, kinds[i]) << i;
  EXPECT_EQ(dialogs.calls()[1].explanation, "Both teams");
  EXPECT_EQ(dialogs.calls()[2].text, "Home colour");
  EXPECT_EQ(dialogs.calls()[2].preset, QColor(Qt::blue));
  EXPECT_EQ(dialogs.calls()[3].text, "*.csv");
  EXPECT_EQ(dialogs.messages(), QStringList({"Saved", "Done"}));
  EXPECT_EQ(dialogs.count(Kind::MessageBox), 2);
}

// An invalid QColor answer acts as a cancelled picker, so SelectColor returns its preset. An empty
// file answer gives an empty path.
TEST(ScriptedDialogs, CancelGivesThePresetColourAndNoFile) {
  ScriptedDialogs dialogs;
  dialogs.answerColor(QColor());
  dialogs.answerFile("");
  EXPECT_EQ(fw::SelectColor("Away colour", QColor(0x12, 0x34, 0x56)), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(fw::GetOpenFile("*.csv"), "");
}

// With no alert answer queued, ShowAlert records a non-fatal failure naming the message, yet still
// returns Action.
TEST(ScriptedDialogs, UnansweredAlertFailsAndAnswersAction) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        AlertSpec alert;
        alert.message = "Change sport?";
        EXPECT_EQ(fw::ShowAlert(alert), AlertButton::Action);
      },
      "Unanswered alert \"Change sport?\"");
}

// An answer still queued when the ScriptedDialogs ends fails the test.
TEST(ScriptedDialogs, UnusedAnswersFailTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        dialogs.answerAlert(AlertButton::Cancel);
      },
      "never asked for");
}

// The message is checked as plain text, so markup such as in a database error is shown, not
// rendered.
TEST(RealDialogs, MessageBoxShowsPlainText) {
  WithRealDialogs real;
  QString shown;
  Qt::TextFormat format = Qt::RichText;
  WhenModalOpens([&](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_TRUE(box);
    shown = box->text();
    format = box->textFormat();
    // accept ends the modal box so MsgBox can return.
    box->accept();
  });
  fw::MsgBox("<b>no such table</b>");
  EXPECT_EQ(shown, "<b>no such table</b>");
  EXPECT_EQ(format, Qt::PlainText);
}

TEST(RealDialogs, AlertShowsItsCaptionsWithActionAsDefault) {
  AlertSpec alert;
  alert.icon = 1;
  alert.message = "Change Sport?";
  alert.explanation = "<i>The game ends</i>";
  alert.actionCaption = "OK";
  alert.alternateCaption = "Don't";
  alert.alternateVisible = true;
  alert.cancelVisible = true;
  WithRealDialogs real;
  struct Seen {
    bool actionIsDefault = false;
    bool hasCancel = false;
    bool explanationPlain = false;
  } seen;
  // A new WhenModalOpens is set before each ShowAlert. caption is captured by value because the
  // callback runs after answerWith has returned.
  const auto answerWith = [&](const QString& caption) {
    WhenModalOpens([&, caption](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      ASSERT_TRUE(box);
      seen.actionIsDefault = box->defaultButton() == buttonCaptioned(box, "OK");
      seen.hasCancel = buttonCaptioned(box, "Cancel") != nullptr;
      for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == alert.explanation) seen.explanationPlain = label->textFormat() == Qt::PlainText;
      buttonCaptioned(box, caption)->click();
    });
  };
  answerWith("Don't");
  EXPECT_EQ(fw::ShowAlert(alert), AlertButton::Alternate);
  EXPECT_TRUE(seen.actionIsDefault);
  EXPECT_TRUE(seen.hasCancel);
  EXPECT_TRUE(seen.explanationPlain);
  answerWith("OK");
  EXPECT_EQ(fw::ShowAlert(alert), AlertButton::Action);
  answerWith("Cancel");
  EXPECT_EQ(fw::ShowAlert(alert), AlertButton::Cancel);
}

// Escape and the close box cancel a question, as on any desktop: its Cancel button
// where one shows, else its main button, the safe answer that Return gives.
TEST(RealDialogs, EscapeAndTheCloseBoxCancelAQuestionAndReturnGivesTheSafeAnswer) {
  // press builds an answer that sends one key to the box, and closeBox closes it as the close box
  // would.
  const auto press = [](Qt::Key key) { return [key](QWidget* box) { KeyOnDialog(box, key); }; };
  const std::function<void(QWidget*)> closeBox = [](QWidget* box) { box->close(); };
  // With two buttons, Action is captioned Cancel and is the default, so every answer gives Action.
  // With Cancel shown, Escape and the close box give Cancel, while Return still gives the default
  // Action.
  const struct {
    const char* what;
    bool cancelShows;
    std::function<void(QWidget*)> answer;
    AlertButton answered;
  } cases[] = {
      {"Escape", false, press(Qt::Key_Escape), AlertButton::Action},
      {"Escape", true, press(Qt::Key_Escape), AlertButton::Cancel},
      {"Return", false, press(Qt::Key_Return), AlertButton::Action},
      {"Return", true, press(Qt::Key_Return), AlertButton::Action},
      {"the close box", false, closeBox, AlertButton::Action},
      {"the close box", true, closeBox, AlertButton::Cancel},
  };
  WithRealDialogs real;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.cancelShows ? ", Cancel shown" : ", two buttons"));
    AlertSpec alert;
    alert.icon = 1;
    alert.message = "Are you sure you want to remove this player from the database? ";
    alert.actionCaption = c.cancelShows ? "Keep" : "Cancel";
    alert.alternateCaption = "Remove Player";
    alert.alternateVisible = true;
    alert.cancelVisible = c.cancelShows;
    WhenModalOpens(c.answer);
    EXPECT_EQ(fw::ShowAlert(alert), c.answered);
  }
}

// Closing the colour dialog counts as cancel, so the preset comes back unchanged.
TEST(RealDialogs, CancelledColourPickerGivesThePreset) {
  WithRealDialogs real;
  WhenModalOpens([](QWidget* dialog) {
    ASSERT_TRUE(qobject_cast<QColorDialog*>(dialog));
    dialog->close();
  });
  EXPECT_EQ(fw::SelectColor("Home colour", QColor(0xF2, 0xA9, 0x00)), QColor(0xF2, 0xA9, 0x00));
}

// A ScriptedDialogs ending with no other in place restores the real dialogs, so WhenModalOpens
// must close the next box. An inner one records only while it lives, then calls reach second
// again.
TEST(ScriptedDialogs, PutsBackTheResponderItReplacedWhenItEnds) {
  WithRealDialogs real;
  { ScriptedDialogs first; }
  WhenModalOpens([](QWidget* dialog) { dialog->close(); });
  fw::MsgBox("real again");  // a real box, closed by the timer
  ScriptedDialogs second;
  {
    ScriptedDialogs inner;
    fw::MsgBox("inner");
    EXPECT_EQ(inner.messages(), QStringList({"inner"}));
  }
  fw::MsgBox("scripted");
  EXPECT_EQ(second.messages(), QStringList({"scripted"}));
}

// With no responder set, each dialog records a non-fatal failure and returns at once. An alert
// gives Action even with Cancel shown, the picker its preset, and the file dialog an empty path.
// Guard shows a thrown Failure as the unexpected-problem box.
TEST(UnexpectedDialogs, AnyDialogNoTestExpectedFailsItAndIsAnsweredAtOnce) {
  EXPECT_NONFATAL_FAILURE(fw::MsgBox("Saved"), "Unexpected message box: \"Saved\"");
  EXPECT_NONFATAL_FAILURE(fw::Guard([] { throw fw::Failure("broke"); }),
                          "Unexpected message box: \"An unexpected problem occurred:\nbroke\"");
  AlertSpec alert;
  alert.message = "Reset stats?";
  alert.cancelVisible = true;
  AlertButton answer = AlertButton::Cancel;
  EXPECT_NONFATAL_FAILURE(answer = fw::ShowAlert(alert), "Unexpected alert: \"Reset stats?\"");
  EXPECT_EQ(answer, AlertButton::Action);
  QColor colour;
  EXPECT_NONFATAL_FAILURE(colour = fw::SelectColor("Home colour", Qt::blue), "Unexpected colour picker");
  EXPECT_EQ(colour, QColor(Qt::blue));
  QString file = "x";
  EXPECT_NONFATAL_FAILURE(file = fw::GetOpenFile("*.csv"), "Unexpected open-file dialog");
  EXPECT_EQ(file, "");
}

// ReadTextFile decodes UTF-8, as the ë shows. It returns nullopt for a missing file and for a path
// naming a directory.
TEST(ReadTextFile, ReadsUtf8AndFailsForAMissingFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("roster.csv");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QString("Zoë,O'Brien\n").toUtf8());
  file.close();
  EXPECT_EQ(fw::ReadTextFile(path), QString("Zoë,O'Brien\n"));
  EXPECT_EQ(fw::ReadTextFile(dir.filePath("missing.csv")), std::nullopt);
  EXPECT_EQ(fw::ReadTextFile(dir.path()), std::nullopt);
}

}  // namespace
