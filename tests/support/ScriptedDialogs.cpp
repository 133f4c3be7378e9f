/*
 * Each responder method first appends a Call to calls_, then answers from the front of its own
 * queue, so answers are given in the order they were queued and each is used once. The constructor
 * and destructor bracket the responder swap, and the destructor also checks that every queue was
 * drained. messages() and count() read only the record; clear() empties it without touching the
 * queues.
 */
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

// SetDialogResponder hands back the responder it replaces, kept here to put back.
ScriptedDialogs::ScriptedDialogs() : previous_(fw::SetDialogResponder(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
  fw::SetDialogResponder(previous_);
  // Answers left over mean the test expected a dialog that never came.
  EXPECT_TRUE(alertAnswers_.empty()) << alertAnswers_.size() << " alert answer(s) queued but never asked for";
  EXPECT_TRUE(colorAnswers_.empty()) << colorAnswers_.size() << " colour answer(s) queued but never asked for";
  EXPECT_TRUE(fileAnswers_.empty()) << fileAnswers_.size() << " file answer(s) queued but never asked for";
}

void ScriptedDialogs::answerAlert(fw::AlertButton button) { alertAnswers_.push_back(button); }

void ScriptedDialogs::answerColor(const QColor& color) { colorAnswers_.push_back(color); }

void ScriptedDialogs::answerFile(const QString& path) { fileAnswers_.push_back(path); }

QStringList ScriptedDialogs::messages() const {
  QStringList texts;
  for (const Call& call : calls_)
    if (call.kind == Kind::MessageBox || call.kind == Kind::Notice) texts << call.text;
  return texts;
}

int ScriptedDialogs::count(Kind kind) const {
  return int(std::count_if(calls_.begin(), calls_.end(), [kind](const Call& call) { return call.kind == kind; }));
}

// Only the record is cleared; answers still queued stay for the dialogs that follow.
void ScriptedDialogs::clear() { calls_.clear(); }

void ScriptedDialogs::messageBox(const QString& text) {
  calls_.push_back({Kind::MessageBox, text, {}, {}, {}});
  // The call is recorded before whileShown runs, so the callback already sees it in calls().
  if (whileShown) whileShown(text);
}

void ScriptedDialogs::notice(const QString& text) {
  calls_.push_back({Kind::Notice, text, {}, {}, {}});
  if (whileShown) whileShown(text);
}

fw::AlertButton ScriptedDialogs::alert(const fw::AlertSpec& alert) {
  calls_.push_back({Kind::Alert, alert.message, alert.explanation, alert, {}});
  if (alertAnswers_.empty()) {
    ADD_FAILURE() << "Unanswered alert \"" << alert.message.toStdString() << "\" (answered with its action button "
                  << alert.actionCaption.toStdString() << ")";
    return fw::AlertButton::Action;
  }
  // The first alert asked takes the first answer queued.
  const fw::AlertButton answer = alertAnswers_.front();
  alertAnswers_.pop_front();
  return answer;
}

QColor ScriptedDialogs::selectColor(const QString& prompt, const QColor& preset) {
  calls_.push_back({Kind::SelectColor, prompt, {}, {}, preset});
  if (colorAnswers_.empty()) {
    ADD_FAILURE() << "Unanswered colour picker \"" << prompt.toStdString() << "\" (cancelled)";
    return preset;
  }
  const QColor answer = colorAnswers_.front();
  colorAnswers_.pop_front();
  return answer;
}

QString ScriptedDialogs::openFile(const QString& filter) {
  calls_.push_back({Kind::OpenFile, filter, {}, {}, {}});
  if (fileAnswers_.empty()) {
    ADD_FAILURE() << "Unanswered open-file dialog for \"" << filter.toStdString() << "\" (cancelled)";
    // An empty path, which is also how an answered Cancel reads.
    return QString();
  }
  const QString answer = fileAnswers_.front();
  fileAnswers_.pop_front();
  return answer;
}
