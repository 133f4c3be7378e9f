/*
 * Every test starts from the base fixture's reset, then sets both team names in Scripts, opens the
 * console and presents the teams, so a test body begins on a presented game. Each helper looks its
 * control up by name on every call.
 */
#pragma once
// A football game on the console, the demo roster's two teams presented, with
// the statistics' controls at hand.
#include "tests/consoles/ConsoleFixture.h"

class StatsTest : public FootballTest {
 protected:
  void SetUp() override {
    FootballTest::SetUp();
    Scripts::Home = "Marrowfield Comets";
    Scripts::Away = "St. Orlan's Harriers";
    Open();
    presentTeams();
  }
  static fw::ComboBox& players() { return console().Get<fw::ComboBox>("cbx_statsplayer"); }
  static fw::RadioButton& radio(const char* name) { return console().Get<fw::RadioButton>(name); }
  static QStringList listed() {
    QStringList rows;
    for (int i = 0; i < players().ListCount(); ++i) rows << players().List(i);
    return rows;
  }
  // No matching row leaves the selection as it was; with duplicate rows the last match wins.
  static void position(const char* row) {
    auto& list = console().Get<fw::PopupMenu>("popm_position");
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i) == row) list.SetListIndex(i);
  }
  static QString preview() { return text("txt_stats"); }
  static QStringList onAirTexts(std::initializer_list<const char*> labels) {
    QStringList texts;
    for (const char* label : labels) texts << onAirText(label);
    return texts;
  }
};
