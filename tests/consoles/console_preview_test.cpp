// The preview board follows the on-air window by itself, on its own timer:
// each change on air reaches the preview, and nothing on air changing costs
// no firing at all.
#include "tests/consoles/ConsoleFixture.h"

namespace {

class PreviewTest : public ConsoleTest {
 protected:
  // Counts the preview timer's firings from here on.
  static int* countFirings() {
    static int firings;
    firings = 0;
    auto& timer = window().Get<fw::Timer>("Timer1");
    timer.Action = [copy = timer.Action] {
      ++firings;
      copy();
    };
    return &firings;
  }
  // Runs the loop until the preview label reads the text; a deadline bounds a hang only.
  static bool awaitPreview(const QString& label, const QString& expected) {
    return ui::Await([&] { return text(label) == expected; });
  }
};

TEST_F(PreviewTest, EachChangeOnAirReachesThePreviewAndQuietCostsNothing) {
  Open();
  ASSERT_TRUE(awaitPreview("txt_time", onAirText("txt_time")));
  const int* firings = countFirings();

  onAir().Get<fw::Label>("txt_homescore").SetText("14");
  ASSERT_TRUE(awaitPreview("txt_HomeScore", "14"));
  onAir().Get<fw::Label>("txt_time").SetText("7:05");
  onAir().Get<fw::Label>("txt_awayscore").SetText("3");  // one burst of changes
  ASSERT_TRUE(awaitPreview("txt_AwayScore", "3"));
  EXPECT_EQ(text("txt_time"), "7:05");
  const int afterChanges = *firings;
  EXPECT_GE(afterChanges, 2);

  // Nothing on air changes: the timer sleeps, however long the loop runs.
  ui::Settle(300);
  EXPECT_EQ(*firings, afterChanges);
  EXPECT_EQ(window().Get<fw::Timer>("Timer1").Mode(), 2);

  // A running clock is followed tick by tick.
  click("btn_RunClock");
  const QString before = text("txt_time");
  ASSERT_TRUE(ui::Await([&] { return text("txt_time") != before; }));
  EXPECT_EQ(text("txt_time"), onAirText("txt_time"));
}

// The preview only reads the air: an on-air window closed meanwhile is not
// opened again with its design values in place of the game (the preview keeps
// what it last showed), and one opened afresh is watched from the next firing.
TEST_F(PreviewTest, AClosedOnAirWindowIsNotOpenedAgainByThePreview) {
  Open();
  ASSERT_TRUE(awaitPreview("txt_time", onAirText("txt_time")));
  onAir().Get<fw::Label>("txt_homescore").SetText("9");
  ASSERT_TRUE(awaitPreview("txt_HomeScore", "9"));
  const int* firings = countFirings();
  fw::IfOpen<wdw_Scoreboard>()->Close();
  ASSERT_TRUE(ui::Await([&] { return *firings > 0; })) << "the closing wakes the preview";
  ui::Settle();
  EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>(), nullptr);
  EXPECT_EQ(text("txt_HomeScore"), "9");

  onAir().Get<fw::Label>("txt_homescore").SetText("21");
  window().Get<fw::Timer>("Timer1").Fire();
  EXPECT_EQ(text("txt_HomeScore"), "21");
  fw::IfOpen<wdw_Scoreboard>()->Get<fw::Label>("txt_homescore").SetText("24");
  EXPECT_TRUE(awaitPreview("txt_HomeScore", "24"));
}

}  // namespace
