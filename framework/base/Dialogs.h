#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace fw {

// A two- or three-button alert. Icons: 0 note, 1 caution, 2 stop, 3 question, else none.
struct AlertSpec {
  int icon = 0;
  QString message;
  QString explanation;
  QString actionCaption = "OK";
  QString alternateCaption;
  bool alternateVisible = false;
  QString cancelCaption = "Cancel";
  bool cancelVisible = false;
};

// Action is the main button, the one Return presses: a question's safe answer. Escape
// (or the alert's close box) answers Cancel where that button shows, else Action.
enum class AlertButton { Action, Alternate, Cancel };

// Every dialog of the program goes through one responder; tests install a scripted one.
// The default implementation shows real Qt dialogs, all texts as plain text.
class DialogResponder {
 public:
  virtual ~DialogResponder() = default;
  virtual void messageBox(const QString& text);
  // A message that leaves the keyboard where it is: the real one shows without taking
  // it and waits for its OK while the operator goes on typing. A responder that answers
  // messages itself gets it as a message box.
  virtual void notice(const QString& text) { messageBox(text); }
  virtual AlertButton alert(const AlertSpec& alert);
  // The chosen colour; the preset (or an invalid colour) when cancelled.
  virtual QColor selectColor(const QString& prompt, const QColor& preset);
  // The chosen file's path; empty when cancelled.
  virtual QString openFile(const QString& filter);
};

// Installs the responder every dialog goes through and gives back the one it replaces;
// nullptr restores the real dialogs.
DialogResponder* SetDialogResponder(DialogResponder* responder);
// Takes down the real message boxes and alerts up, unanswered: each hands what it tells
// or asks to the responder installed in the real dialogs' place by then, and gives its
// caller that responder's answer.
void TakeDownBoxes();

// Marks a paint in progress. No dialog opens inside paint: a message box waits for the
// event loop, and any other dialog (which needs an answer at once) is a failure.
class PaintScope {
 public:
  PaintScope();
  ~PaintScope();
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
};
bool Painting();

void MsgBox(const QString& text);
// For what runs on its own while the operator types (a look-up at every keystroke): a
// message box would take the keys typed on and lose them.
void Notice(const QString& text);
AlertButton ShowAlert(const AlertSpec& alert);
// Cancelling gives back the preset.
QColor SelectColor(const QString& prompt, const QColor& preset);
// Empty when cancelled.
QString GetOpenFile(const QString& filter);

// The whole file as UTF-8 text; nullopt when it cannot be read.
std::optional<QString> ReadTextFile(const QString& path);

}  // namespace fw
