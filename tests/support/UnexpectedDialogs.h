#pragma once

#include "framework/base/Dialogs.h"

// The responder every test runs with unless it installs ScriptedDialogs: any dialog,
// a failure reported at an event boundary ("An unexpected problem occurred:") included,
// fails the running test with its text and is answered at once as if Action (alert) or
// Cancel (colour, file) were chosen. No test can hang on a real modal dialog.
class UnexpectedDialogs : public fw::DialogResponder {
 public:
  void messageBox(const QString& text) override;
  fw::AlertButton alert(const fw::AlertSpec& alert) override;
  QColor selectColor(const QString& prompt, const QColor& preset) override;
  QString openFile(const QString& filter) override;
};

// Installs UnexpectedDialogs for the whole test program, and before every test forgets
// the failures earlier tests reported, so each test sees its own.
void InstallTestDefaults();
