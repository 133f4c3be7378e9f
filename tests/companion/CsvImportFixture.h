#pragma once
// Rostavel's entry window on its "CSV Import" page, over the fixture's fresh program
// folder: a roster file written and imported through the open-file dialog, and the
// two lists of the CSV queue it fills.
#include "tests/companion/RostavelFixture.h"

class CsvImport : public RostavelTest {
 protected:
  rostavel::wdw_export& Entry(const QString& sport = "Basketball") {
    auto& entry = OpenEntry(sport);
    entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
    return entry;
  }
  void Import(rostavel::wdw_export& entry, const QByteArray& bytes) {
    dialogs.answerFile(WriteFile("players.csv", bytes));
    Press(entry, "btn_load");
  }
  static fw::ListBox& Bio(rostavel::wdw_export& entry) { return entry.Get<fw::ListBox>("lbox_bio"); }
  static fw::ListBox& Stats(rostavel::wdw_export& entry) { return entry.Get<fw::ListBox>("lbox_csvstats"); }
};
