#pragma once

#include "framework/base/Dialogs.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Answers the program's dialogs in tests. Installs itself as the dialog responder while it
// lives (putting back the one it replaced when it goes), records every dialog in order and
// answers from queues the test fills. Message boxes, failures reported at an event boundary
// included, are only recorded for the test to check. A dialog with no queued answer fails
// the test and is answered as if Action (alert) or Cancel (colour, file) were chosen;
// answers left unused fail the test too.
class ScriptedDialogs : public fw::DialogResponder {
 public:
  // A notice is a message that leaves the keyboard where it is and blocks nothing.
  enum class Kind { MessageBox, Notice, Alert, SelectColor, OpenFile };
  struct Call {
    Kind kind;
    QString text;         // message, alert message, colour prompt or file filter
    QString explanation;  // alerts only
    fw::AlertSpec alert;  // alerts only
    QColor preset;        // colour picker only
  };

  ScriptedDialogs();
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  void answerAlert(fw::AlertButton button);
  // An invalid QColor() answers Cancel.
  void answerColor(const QColor& color);
  // An empty path answers Cancel.
  void answerFile(const QString& path);

  const std::vector<Call>& calls() const { return calls_; }
  // Texts of the message boxes and notices shown, in order.
  QStringList messages() const;
  int count(Kind kind) const;
  void clear();
  // Runs while each message box or notice is shown, to look at the windows behind it.
  std::function<void(const QString& text)> whileShown;

  void messageBox(const QString& text) override;
  void notice(const QString& text) override;
  fw::AlertButton alert(const fw::AlertSpec& alert) override;
  QColor selectColor(const QString& prompt, const QColor& preset) override;
  QString openFile(const QString& filter) override;

 private:
  fw::DialogResponder* previous_;
  std::vector<Call> calls_;
  std::deque<fw::AlertButton> alertAnswers_;
  std::deque<QColor> colorAnswers_;
  std::deque<QString> fileAnswers_;
};
