// The basketball console's board states: what the buttons and the keyboard
// leave on air (page) and in the three captions that record it, from each
// state the operator can reach; the hide-scoreboard and dead-time buttons
// also take a lower third down.
#include "tallovar/onair/Placement.h"
#include "tests/consoles/BasketballFixture.h"

namespace {

struct Boards {
  int page;
  QString fade, dead, strip;
  bool operator==(const Boards&) const = default;
};

void PrintTo(const Boards& b, std::ostream* out) {
  *out << "page " << b.page << " | " << b.fade.toStdString() << " | " << b.dead.toStdString() << " | "
       << b.strip.toStdString();
}

// One operator step: a button (by name) or a Command key.
enum class Step { FadeButton, DeadButton, HideButton, FadeKey, DeadKey, HideKey };

const Boards kUp{0, "Fade In Score", "Dead-Time On", "Hide Scoreboard"};
const Boards kHidden{0, "Fade In Score", "Dead-Time On", "Show Scoreboard"};
const Boards kFadedIn{2, "Fade Out", "Dead-Time On", "Show Scoreboard"};
const Boards kFadedBack{2, "Fade In Score", "Dead-Time On", "Show Scoreboard"};
const Boards kDeadTime{1, "Fade In Score", "Dead-Time Off", "Show Scoreboard"};

struct BoardCase {
  const char* name;
  std::vector<Step> before;
  Step step;
  Boards after;
  bool stripShown;
};

using S = Step;
const BoardCase kBoardCases[] = {
    {"hide button", {}, S::HideButton, kHidden, false},
    {"hide button again", {S::HideButton}, S::HideButton, kUp, true},
    {"fade button", {}, S::FadeButton, kFadedIn, false},
    {"fade button again", {S::FadeButton}, S::FadeButton, kFadedBack, false},
    {"hide button ends a fade", {S::FadeButton}, S::HideButton, kUp, true},
    {"hide button after a fade back", {S::FadeButton, S::FadeButton}, S::HideButton, kUp, true},
    {"dead-time button", {}, S::DeadButton, kDeadTime, false},
    {"dead-time button again keeps the strip hidden", {S::DeadButton}, S::DeadButton, kHidden, false},
    {"hide button ends dead time", {S::DeadButton}, S::HideButton, kUp, true},
    {"dead-time button during a fade", {S::FadeButton}, S::DeadButton, kDeadTime, false},
    {"fade button during dead time", {S::DeadButton}, S::FadeButton, kFadedIn, false},
    {"Command-S", {}, S::HideKey, kHidden, false},
    {"Command-S again", {S::HideKey}, S::HideKey, kUp, true},
    {"Command-F", {}, S::FadeKey, kFadedIn, false},
    {"Command-F again", {S::FadeKey}, S::FadeKey, kFadedBack, false},
    {"Command-S ends a fade", {S::FadeKey}, S::HideKey, kUp, true},
    {"Command-D", {}, S::DeadKey, kDeadTime, false},
    {"Command-D again keeps the strip hidden", {S::DeadKey}, S::DeadKey, kHidden, false},
    {"Command-S ends dead time", {S::DeadKey}, S::HideKey, kUp, true},
    {"Command-D during a fade", {S::FadeKey}, S::DeadKey, kDeadTime, false},
    {"Command-F during dead time", {S::DeadKey}, S::FadeKey, kFadedIn, false},
};

class BoardsTest : public BasketballTest {
 protected:
  static void run(Step step) {
    switch (step) {
      case Step::FadeButton:
        return click("btn_fadescore");
      case Step::DeadButton:
        return click("btn_deadtime");
      case Step::HideButton:
        return click("btn_hidescoreboard");
      case Step::FadeKey:
        return key(Qt::Key_F, Qt::ControlModifier);
      case Step::DeadKey:
        return key(Qt::Key_D, Qt::ControlModifier);
      case Step::HideKey:
        return key(Qt::Key_S, Qt::ControlModifier);
    }
  }
  static Boards now() {
    return {page(), caption("btn_fadescore"), caption("btn_deadtime"), caption("btn_hidescoreboard")};
  }
  static bool stripShown() {
    return onAirCanvas("cvs_scoreboard").Visible() && onAirCanvas("cvs_yardage").Visible() &&
           onAirCanvas("cvs_bar").Visible();
  }
  // A lower third put up as the statistic, with the strip where it stands.
  static void lowerThirdUp() {
    onAirCanvas("lowerthird").SetVisible(true);
    window().Get<fw::PushButton>("btn_stats").SetCaption("Hide");
  }
};

TEST_F(BoardsTest, EachButtonAndKeyFromEachState) {
  for (const BoardCase& c : kBoardCases) {
    Open();
    for (Step step : c.before) run(step);
    run(c.step);
    EXPECT_EQ(now(), c.after) << c.name;
    EXPECT_EQ(stripShown(), c.stripShown) << c.name;
    ui::CloseAllWindows();
  }
}

// The buttons end a fade at once: the board fades out on its page while the strip is back.
TEST_F(BoardsTest, AButtonEndingAFadeStartsTheFadeOut) {
  Open();
  click("btn_fadescore");
  EXPECT_TRUE(ui::Await([] { return onAir().Get<fw::Timer>("CommercialTimer").Mode() == 0; }));
  click("btn_hidescoreboard");
  EXPECT_EQ(onAir().fade, 1);
  EXPECT_EQ(onAir().Get<fw::Timer>("CommercialTimer").Mode(), 2);
  EXPECT_EQ(Scripts::iDuration, 30);
}

// With the strip at the bottom, the hide-scoreboard button takes the lower
// third down and brings the strip and yardage box back, not the bar.
TEST_F(BoardsTest, HideScoreboardTakesALowerThirdAtTheBottomDown) {
  Open();
  Scripts::MoveScoreboard(false);
  lowerThirdUp();
  click("btn_hidescoreboard");  // the strip is shown: the caption does not matter here
  EXPECT_FALSE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_stats"), "Show");
  EXPECT_EQ(now(), kUp);
  EXPECT_TRUE(onAirCanvas("cvs_scoreboard").Visible());
  EXPECT_TRUE(onAirCanvas("cvs_yardage").Visible());
  EXPECT_FALSE(onAirCanvas("cvs_bar").Visible());

  // At the top the lower third stays and the strip follows its caption.
  Scripts::MoveScoreboard(true);
  lowerThirdUp();
  click("btn_hidescoreboard");
  EXPECT_TRUE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_hidescoreboard"), "Show Scoreboard");
  EXPECT_EQ(caption("btn_stats"), "Hide");
}

TEST_F(BoardsTest, DeadTimeTakesALowerThirdDownWithItsTexts) {
  Open();
  lowerThirdUp();
  onAir().Get<fw::Label>("txt_top").SetVisible(true);
  click("btn_deadtime");
  EXPECT_EQ(now(), kDeadTime);
  EXPECT_FALSE(onAirCanvas("lowerthird").Visible());
  EXPECT_FALSE(onAir().Find("txt_top").Visible());
  EXPECT_EQ(caption("btn_stats"), "Show");
  click("btn_deadtime");
  EXPECT_EQ(now(), kHidden);
  EXPECT_FALSE(onAirCanvas("lowerthird").Visible());
}

// The keyboard's methods leave a lower third alone: it is seen again after dead time.
TEST_F(BoardsTest, TheMethodsLeaveALowerThirdUp) {
  Open();
  lowerThirdUp();
  key(Qt::Key_D, Qt::ControlModifier);
  key(Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(page(), 0);
  EXPECT_TRUE(onAirCanvas("lowerthird").Visible());
  EXPECT_EQ(caption("btn_stats"), "Hide");
}

TEST_F(BoardsTest, FullScreenFollowsTheOnAirWindow) {
  Open();
  click("btn_FullScreen");
  EXPECT_TRUE(onAir().FullScreen());
  EXPECT_EQ(caption("btn_FullScreen"), "Exit Full Screen");
  key(Qt::Key_F, Qt::AltModifier);
  EXPECT_FALSE(onAir().FullScreen());
  EXPECT_EQ(caption("btn_FullScreen"), "Full Screen");
  EXPECT_EQ(onAir().Left(), 100);
}

}  // namespace
