/*
 * Gives each console part the on-air window and lets it read and set button captions by control
 * name on the console it was built with.
 */
#include "tallovar/consoles/core/ConsolePart.h"

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/onair/wdw_Scoreboard.h"

wdw_Scoreboard& ConsolePart::OnAir() { return fw::Single<wdw_Scoreboard>(); }

bool ConsolePart::Reads(const char* button, const QString& caption) const {
  return fw::SameText(console_.Get<fw::PushButton>(button).Caption(), caption);
}

void ConsolePart::SetCaption(const char* button, const QString& caption) const {
  console_.Get<fw::PushButton>(button).SetCaption(caption);
}
