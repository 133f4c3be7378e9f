#pragma once
// The real basketball console over the demo database, for the demo game:
// "Marrowfield Comets" at home, "St. Orlan's Harriers" away.
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/consoles/ConsoleFixture.h"

class BasketballTest : public ConsoleTestOf<wdw_ScoreControl_Basketball> {
 protected:
  void SetUp() override {
    ConsoleTestOf::SetUp();
    Scripts::Home = "Marrowfield Comets";
    Scripts::Away = "St. Orlan's Harriers";
  }

  static fw::RadioButton& radio(const QString& name) { return window().Get<fw::RadioButton>(name); }
  static fw::ComboBox& box(const QString& name) { return window().Get<fw::ComboBox>(name); }
};
