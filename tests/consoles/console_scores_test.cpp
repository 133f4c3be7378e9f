// Scores and periods from the console's buttons and arrows.
#include "tests/consoles/ConsoleFixture.h"

namespace {

// Puts scores on air directly, then checks that each score property agrees with the three labels
// that show it.
class ScoresTest : public ConsoleTest {
 protected:
  // Writes the property and all three labels of each side, so every click in the table starts from
  // a consistent on-air state.
  static void setScores(int home, int away) {
    onAir().HomeScore = home;
    onAir().AwayScore = away;
    for (const char* label : {"txt_homescore", "txt_HomeScoreFS", "txt_homescorecom"})
      onAir().Get<fw::Label>(label).SetText(QString::number(home));
    for (const char* label : {"txt_awayscore", "txt_awayscoreFS", "txt_awayscorecom"})
      onAir().Get<fw::Label>(label).SetText(QString::number(away));
  }
  // The property and its three labels agree; the value is returned.
  static int homeOnAir() {
    const QString shown = QString::number(onAir().HomeScore);
    for (const char* label : {"txt_homescore", "txt_HomeScoreFS", "txt_homescorecom"})
      EXPECT_EQ(onAirText(label), shown) << label;
    return onAir().HomeScore;
  }
  static int awayOnAir() {
    const QString shown = QString::number(onAir().AwayScore);
    for (const char* label : {"txt_awayscore", "txt_awayscoreFS", "txt_awayscorecom"})
      EXPECT_EQ(onAirText(label), shown) << label;
    return onAir().AwayScore;
  }
  // The strip has its own text and the two boards share one, while the preview can differ.
  // Halftime, for example, gives "HALFTIME", "HALF" and "H".
  static void expectPeriod(const char* strip, const char* boards, const char* preview) {
    EXPECT_EQ(onAirText("txt_quarter"), strip);
    EXPECT_EQ(onAirText("txt_quarterFS"), boards);
    EXPECT_EQ(onAirText("txt_quartercom"), boards);
    EXPECT_EQ(text("txt_Quarter"), preview);
  }
  static QString chosenPeriod() { return console().Get<fw::PopupMenu>("popm_qtr").Text(); }
};

// Subtraction stops at zero and addition has no cap. btn_homem3 at 2 gives 0, not -1, and at 4
// gives 1. btn_Awaym6 at 16 gives 10. btn_homep6 at 99 gives 105.
TEST_F(ScoresTest, ScoreButtonsChangeOneSideAndNeverGoBelowZero) {
  struct Case {
    const char* button;
    int home, away;
    int homeAfter, awayAfter;
  } cases[] = {
      {"btn_homem1", 0, 4, 0, 4},  {"btn_homem3", 2, 4, 0, 4},  {"btn_homem3", 3, 4, 0, 4},
      {"btn_homem3", 4, 4, 1, 4},  {"btn_Awaym6", 1, 5, 1, 0},  {"btn_Awaym6", 1, 16, 1, 10},
      {"btn_Awayp1", 1, 9, 1, 10}, {"btn_Awayp6", 1, 4, 1, 10}, {"btn_homep6", 99, 0, 105, 0},
      {"btn_homep1", 0, 0, 1, 0},  {"btn_homep2", 0, 7, 2, 7},  {"btn_homep3", 7, 7, 10, 7},
      {"btn_homem2", 5, 0, 3, 0},  {"btn_homem6", 6, 1, 0, 1},  {"btn_Awayp2", 0, 0, 0, 2},
      {"btn_Awayp3", 0, 3, 0, 6},  {"btn_Awaym1", 0, 1, 0, 0},  {"btn_Awaym2", 0, 1, 0, 0},
      {"btn_Awaym3", 0, 8, 0, 5},
  };
  Open();
  for (const Case& c : cases) {
    // The trace names the button and the starting score, e.g. "btn_homem3 at 2:4", so a failure
    // points to its row.
    SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.home) + ":" + std::to_string(c.away));
    setScores(c.home, c.away);
    click(c.button);
    EXPECT_EQ(homeOnAir(), c.homeAfter);
    EXPECT_EQ(awayOnAir(), c.awayAfter);
  }
}

TEST_F(ScoresTest, ThePreviewFollowsAtItsNextFiring) {
  Open();
  click("btn_homep2");
  // The click changes the air at once, but the preview still reads "0" until its timer fires.
  EXPECT_EQ(text("txt_HomeScore"), "0");
  firePreview();
  EXPECT_EQ(text("txt_HomeScore"), "2");
  EXPECT_EQ(text("txt_AwayScore"), "0");
}

TEST_F(ScoresTest, ResetScoreZeroesBothSides) {
  Open();
  click("btn_homep6");
  click("btn_Awayp3");
  click("btn_resetscore");
  EXPECT_EQ(homeOnAir(), 0);
  EXPECT_EQ(awayOnAir(), 0);
  // ResetScore reads 1 after the first reset and still 1 after the second, so repeating the reset
  // does not count up.
  EXPECT_EQ(onAir().ResetScore, 1);
  click("btn_resetscore");
  EXPECT_EQ(onAir().ResetScore, 1);
}

// Each arrow moves one row at most and puts the chosen period on air again.
TEST_F(ScoresTest, PeriodArrowsStepThroughTheListWithoutWrapping) {
  Open();
  // Both down arrows start from row 0 and step 2ND, 3RD, 4TH, OT. The fifth press finds OT on the
  // last row and stays there.
  for (const char* arrow : {"arw_qtrdown", "arw_qtrdown1"}) {
    SCOPED_TRACE(arrow);
    console().Get<fw::PopupMenu>("popm_qtr").SetListIndex(0);
    for (const char* period : {"2ND", "3RD", "4TH", "OT", "OT"}) {
      click(arrow);
      EXPECT_EQ(chosenPeriod(), period);
      expectPeriod(period, period, period);
    }
  }
  for (const char* arrow : {"arw_qtrup", "arw_qtrup1"}) {
    SCOPED_TRACE(arrow);
    // Row 2 is "3RD", so the up arrows give 2ND, then 1ST, then 1ST again at the top.
    console().Get<fw::PopupMenu>("popm_qtr").SetListIndex(2);
    for (const char* period : {"2ND", "1ST", "1ST"}) {
      click(arrow);
      EXPECT_EQ(chosenPeriod(), period);
      expectPeriod(period, period, period);
    }
  }
}

TEST_F(ScoresTest, HalfAndFinalReplaceThePeriodUntilAnArrowBringsItBack) {
  Open();
  click("btn_half");
  // Halftime also hides the on-air clock, while the popup stays at "1ST".
  expectPeriod("HALFTIME", "HALF", "H");
  EXPECT_FALSE(onAir().Find("txt_time").Visible());
  EXPECT_EQ(chosenPeriod(), "1ST");
  click("arw_qtrup");  // cannot move, still restores the period
  expectPeriod("1ST", "1ST", "1ST");
  EXPECT_TRUE(onAir().Find("txt_time").Visible());

  // Row 1 is "2ND". Final leaves the popup there, and arw_qtrup1 then moves to 1ST and restores
  // the period labels.
  console().Get<fw::PopupMenu>("popm_qtr").SetListIndex(1);
  click("btn_final");
  expectPeriod("FINAL", "FINAL", "F");
  EXPECT_EQ(chosenPeriod(), "2ND");
  click("arw_qtrup1");
  expectPeriod("1ST", "1ST", "1ST");
}

TEST_F(ScoresTest, ChoosingAPeriodPutsItOnAir) {
  Open();
  // Row 3 is "4TH". Choosing the row alone puts it on the strip, the boards and the preview.
  console().Get<fw::PopupMenu>("popm_qtr").SetListIndex(3);
  expectPeriod("4TH", "4TH", "4TH");
}

}  // namespace
