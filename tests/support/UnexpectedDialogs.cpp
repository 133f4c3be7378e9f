/*
 * Answers every dialog the framework would show with a test failure and with the answer that lets
 * the code go on at once: the action button for an alert, the preset colour, an empty file name.
 * InstallTestDefaults installs one static responder for the program's life, and a listener clears
 * the failures already reported at each test's start.
 */
#include "tests/support/UnexpectedDialogs.h"

#include <gtest/gtest.h>

#include "framework/base/Guard.h"

void UnexpectedDialogs::messageBox(const QString& text) {
  ADD_FAILURE() << "Unexpected message box: \"" << text.toStdString() << "\"";
}

fw::AlertButton UnexpectedDialogs::alert(const fw::AlertSpec& alert) {
  ADD_FAILURE() << "Unexpected alert: \"" << alert.message.toStdString() << "\" (answered with its action button "
                << alert.actionCaption.toStdString() << ")";
  return fw::AlertButton::Action;
}

QColor UnexpectedDialogs::selectColor(const QString& prompt, const QColor& preset) {
  ADD_FAILURE() << "Unexpected colour picker: \"" << prompt.toStdString() << "\" (cancelled)";
  return preset;
}

QString UnexpectedDialogs::openFile(const QString& filter) {
  ADD_FAILURE() << "Unexpected open-file dialog for \"" << filter.toStdString() << "\" (cancelled)";
  return QString();
}

namespace {

class ForgetFailures : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { fw::testing::ForgetReportedFailures(); }
};

}  // namespace

void InstallTestDefaults() {
  // Static, so the pointer handed to the framework stays valid for the whole program.
  static UnexpectedDialogs unexpected;
  fw::SetDialogResponder(&unexpected);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ForgetFailures);
}
