#pragma once
// The game clock from a console: run and stop, reset, the preview's copy of
// the on-air clock and scores, and the clock editor (edit_minutes and
// edit_seconds over the preview clock, opened and committed by btn_edittime).
#include <QString>
#include <span>

#include "tallovar/consoles/core/ConsolePart.h"

namespace fw {
class EditField;
}

class ConsoleClock : ConsolePart {
 public:
  // An on-air label the preview mirrors, with its preview label.
  struct LabelCopy {
    const char* onAir;
    const char* preview;
  };

  explicit ConsoleClock(fw::Window& console) : ConsolePart(console) {}

  // The run toggle: attaches the 0.1 s clock timer, or removes it.
  void Run();
  // Stops the clock and puts it back to the period length.
  void Reset();
  // The clock back to the period length, on air and in the preview.
  void ResetToPeriod();
  // Copies the labels from the air into the preview, and wakes `timer` when
  // one of them changes, for as long as the console is open.
  void CopyAir(std::span<const LabelCopy> copies, const char* timer);
  // Opens the clock editor, or commits what it holds; the caption of
  // btn_edittime is its state.
  void Edit();
  // The editor's fields take digits; Delete and Tab keep their jobs.
  static bool FieldTakes(const QString& key);
  // Pasted text passes no key filter, so the field itself drops what is not a digit.
  void KeepDigits(const char* field) const;

 private:
  void OpenEditor();
  void CommitEditor();
};
