// Downs, distance and the yardage box; the ball's spot, possession and the
// turnover; the flag and the review notice. Each table row starts from a
// fresh console.
#include "tests/consoles/ConsoleFixture.h"

namespace {

class PlayTest : public FootballTest {
 protected:
  static fw::ComboBox& box(const char* name) { return console().Get<fw::ComboBox>(name); }
  static fw::PopupMenu& list(const char* name) { return console().Get<fw::PopupMenu>(name); }
  static fw::RadioButton& radio(const char* name) { return console().Get<fw::RadioButton>(name); }
  // The five play captions: ShowPlay, downrefresh, Refreshyardline, flag, challenge.
  static QString playCaptions() {
    return QStringList{caption("btn_ShowPlay"), caption("btn_downrefresh"), caption("btn_Refreshyardline"),
                       caption("btn_flag"), caption("btn_challenge")}
        .join(" / ");
  }
  static bool boxOutOnAir() { return onAir().DropDownOn; }
  static void ballOn(const char* yardLine, bool own) {
    box("cbx_yardline").SetText(yardLine);
    radio(own ? "rbtn_ownyardline" : "rbtn_oppyardline").SetValue(true);
  }
  static QString ball() { return (radio("rbtn_ownyardline").Value() ? "own " : "opp ") + box("cbx_yardline").Text(); }
};

// The gain is the stored distance minus the distance now to go. A stored
// distance of none measures nothing; a new series after fourth down is
// measured before its "10" is written.
TEST_F(PlayTest, NextDownMovesTheBallByTheYardsGained) {
  struct Row {
    const char* before;
    bool own;
    int distance;
    const char* toGo;
    const char* after;
    int distanceAfter;
  } rows[] = {
      {"20", true, 10, "6", "own 24", 6},  {"45", true, 10, "2", "opp 47", 2},     {"48", true, 5, "3", "own 50", 3},
      {"50", true, 10, "9", "opp 49", 9},  {"30", false, 7, "2", "opp 25", 2},     {"48", false, 5, "9", "own 48", 9},
      {"3", false, 3, "GOAL", "opp 0", 0}, {"2", false, 10, "inches", "opp 0", 0}, {"3", true, 10, "15", "own 0", 15},
      {"30", false, 0, "2", "opp 30", 0},  {"45", true, 99, "1", "opp 0", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.before) + " " + r.toGo);
    Open();
    ballOn(r.before, r.own);
    console().distance = r.distance;
    box("cbx_distance").SetText(r.toGo);
    click("btn_downrefresh");  // the box drops: no advance, but the ball moves
    EXPECT_EQ(ball(), r.after);
    EXPECT_EQ(console().distance, r.distanceAfter);
    ui::CloseAllWindows();
  }
}

TEST_F(PlayTest, ANewSeriesAfterFourthDownMeasuresTheGainBeforeItsTen) {
  Open();
  click("btn_ShowPlay");
  finishSlides();
  list("popm_down").SetListIndex(3);
  ballOn("40", false);
  console().distance = 3;
  box("cbx_distance").SetText("1");
  console().Get<fw::PushButton>("btn_downrefresh").SetCaption("Next Down");
  click("btn_downrefresh");
  EXPECT_EQ(list("popm_down").Text(), "1ST");
  EXPECT_EQ(box("cbx_distance").Text(), "10");
  EXPECT_EQ(ball(), "opp 38");
  EXPECT_EQ(console().distance, 10);
  EXPECT_EQ(onAir().swipetext, "1ST && 10");
}

TEST_F(PlayTest, NextDownDropsThenAdvancesThenRefreshes) {
  Open();
  click("btn_downrefresh");
  EXPECT_EQ(playCaptions(), "Hide / Next Down / Refresh / Flag On / Chal. On");
  EXPECT_EQ(list("popm_down").Text(), "1ST");
  finishSlides();
  EXPECT_TRUE(boxOutOnAir());
  EXPECT_EQ(onAirText("txt_yardage"), "1ST && 10");
  box("cbx_distance").SetText("6");  // the box is out: nothing on air yet
  EXPECT_EQ(onAirText("txt_yardage"), "1ST && 10");
  click("btn_downrefresh");
  EXPECT_EQ(list("popm_down").Text(), "2ND");
  EXPECT_EQ(onAir().swipetext, "2ND && 6");
  finishSlides();
  EXPECT_EQ(onAirText("txt_yardage"), "2ND && 6");
  firePreview();
  EXPECT_EQ(text("txt_distance"), "2ND && 6");
  // A down chosen by hand while the box is out shows at the next press, unadvanced.
  ui::Click(console().Find("arw_downdown"));
  EXPECT_EQ(caption("btn_downrefresh"), "Refresh");
  click("btn_downrefresh");
  EXPECT_EQ(list("popm_down").Text(), "3RD");
  EXPECT_EQ(caption("btn_downrefresh"), "Next Down");
  // At fourth down the next press starts a new series.
  finishSlides();
  click("btn_downrefresh");
  EXPECT_EQ(list("popm_down").Text(), "4TH");
  finishSlides();
  click("btn_downrefresh");
  EXPECT_EQ(onAir().swipetext, "1ST && 10");
}

TEST_F(PlayTest, DownAndDistanceTextsFollowTheControlsWhileTheBoxIsIn) {
  struct Row {
    int down;
    const char* distance;
    const char* onAir;
  } rows[] = {{0, "10", "1ST && 10"}, {1, "6", "2ND && 6"}, {3, "inches", "4TH && inches"}, {2, "GOAL", "1ST && GOAL"}};
  Open();
  for (const Row& r : rows) {
    list("popm_down").SetListIndex(r.down);
    box("cbx_distance").SetText(r.distance);
    EXPECT_EQ(onAirText("txt_yardage"), r.onAir) << r.onAir;
  }
  EXPECT_EQ(caption("btn_downrefresh"), "Refresh");  // goal to go started from first down
  firePreview();
  EXPECT_EQ(console().Get<fw::Label>("txt_distance").widget()->property("text").toString(), "1ST & GOAL");
  // The down's arrows step back to first down, and no further.
  list("popm_down").SetListIndex(1);
  box("cbx_distance").SetText("6");
  ui::Click(console().Find("arw_downup"));
  EXPECT_EQ(list("popm_down").Text(), "1ST");
  EXPECT_EQ(onAirText("txt_yardage"), "1ST && 6");
  ui::Click(console().Find("arw_downup"));
  EXPECT_EQ(list("popm_down").Text(), "1ST");
}

TEST_F(PlayTest, DistanceArrowsAndTheTypingFilter) {
  Open();
  auto& distance = box("cbx_distance");
  const auto down = [] { ui::Click(console().Find("arw_distdown")); };
  const auto up = [] { ui::Click(console().Find("arw_distup")); };
  distance.SetText("1");
  down();
  EXPECT_EQ(distance.Text(), "inches");
  down();
  EXPECT_EQ(distance.Text(), "inches");
  up();
  EXPECT_EQ(distance.Text(), "1");
  distance.SetText("10");
  up();
  EXPECT_EQ(distance.Text(), "11");
  distance.SetText("GOAL");
  up();
  EXPECT_EQ(distance.Text(), "1");

  struct Typed {
    const char* before;
    const char* keys;
    const char* after;
  } typed[] = {{"", "7", "7"}, {"", "a", ""}, {"1", "5", "15"}, {"10", "5", "10"}, {"inches", "3", "inches"}};
  for (const Typed& t : typed) {
    distance.SetText(t.before);
    ui::Type(distance, t.keys);
    EXPECT_EQ(distance.Text(), t.after) << t.before << " + " << t.keys;
  }
  auto& yardLine = box("cbx_yardline");
  yardLine.SetText("2");
  ui::Type(yardLine, "3x4");
  EXPECT_EQ(yardLine.Text(), "23");
  console().SetFocus();
}

TEST_F(PlayTest, FirstDownResetsWithoutMovingTheBall) {
  Open();
  list("popm_down").SetListIndex(2);
  box("cbx_distance").SetText("4");
  console().distance = 0;
  click("btn_firstdown");
  EXPECT_EQ(onAirText("txt_yardage"), "1ST && 10");
  EXPECT_EQ(onAir().Get<fw::Timer>("timer_swipe").Mode(), 0);  // box in: preview only
  EXPECT_EQ(console().distance, 10);
  EXPECT_EQ(ball(), "own 20");
  click("btn_ShowPlay");
  finishSlides();
  list("popm_down").SetListIndex(1);
  click("btn_firstdown");
  EXPECT_EQ(onAir().Get<fw::Timer>("timer_swipe").Mode(), 2);  // box out: wiped in
  finishSlides();
  EXPECT_EQ(onAirText("txt_yardage"), "1ST && 10");
}

// First Down leaves the preview saying first and ten whatever the lists held,
// also when they held it already (then no list reports a change): after the box
// went out and back in, its preview line was left empty.
TEST_F(PlayTest, FirstDownAlwaysLeavesThePreviewSayingFirstAndTen) {
  struct Row {
    int down;
    const char* distance;
  } rows[] = {{0, "10"}, {0, "7"}, {2, "10"}, {3, "GOAL"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.down) + " & " + r.distance);
    Open();
    list("popm_down").SetListIndex(r.down);
    box("cbx_distance").SetText(r.distance);
    key(Qt::Key_Left, Qt::ControlModifier);  // the box out and back in
    finishSlides();
    key(Qt::Key_Left, Qt::ControlModifier);
    finishSlides();
    firePreview();
    ASSERT_EQ(text("txt_distance"), "");
    key(Qt::Key_Right, Qt::ControlModifier);  // First Down
    firePreview();
    EXPECT_EQ(onAirText("txt_yardage"), "1ST && 10");
    EXPECT_EQ(text("txt_distance"), "1ST && 10");
    EXPECT_EQ(onAir().Get<fw::Timer>("timer_swipe").Mode(), 0);  // the box is in: preview only
    ui::CloseAllWindows();
  }
}

// "Ball on" and the side's name: the team whose half the ball is on.
TEST_F(PlayTest, BallOnTexts) {
  struct Row {
    const char* yardLine;
    bool own;
    bool awayHasBall;
    const char* text;
  } rows[] = {
      {"20", true, false, "Ball on MARR 20"}, {"35", false, false, "Ball on STO 35"},
      {"20", true, true, "Ball on STO 20"},   {"35", false, true, "Ball on MARR 35"},
      {"50", false, true, "Ball on 50"},      {"050", true, false, "Ball on MARR 050"},
  };
  for (const Row& r : rows) {
    Open();
    presentTeams();
    if (r.awayHasBall) ui::Click(console().Find("awaypossession"));
    ballOn(r.yardLine, r.own);
    click("btn_Refreshyardline");
    EXPECT_EQ(onAir().swipetext, r.text);
    ui::CloseAllWindows();
  }
}

TEST_F(PlayTest, BallOnDropsTheBoxThenWipesItsTextIn) {
  Open();
  click("btn_Refreshyardline");
  EXPECT_EQ(playCaptions(), "Hide / Refresh / Refresh / Flag On / Chal. On");
  finishSlides();
  EXPECT_EQ(onAirText("txt_yardage"), "Ball on Home 20");
  ui::Click(console().Find("arw_yardlineup"));
  click("btn_Refreshyardline");
  EXPECT_EQ(onAir().Get<fw::Timer>("timer_swipe").Mode(), 2);
  finishSlides();
  EXPECT_EQ(onAirText("txt_yardage"), "Ball on Home 21");
  EXPECT_EQ(playCaptions(), "Hide / Refresh / Refresh / Flag On / Chal. On");
}

TEST_F(PlayTest, YardLineArrows) {
  Open();
  auto& yardLine = box("cbx_yardline");
  struct Row {
    const char* before;
    const char* arrow;
    const char* after;
  } rows[] = {{"1", "arw_yardlinedown", "1"}, {"50", "arw_yardlineup", "50"}, {"75", "arw_yardlineup", "76"},
              {"", "arw_yardlineup", "1"},    {"", "arw_yardlinedown", ""},   {"20", "arw_yardlinedown", "19"}};
  for (const Row& r : rows) {
    yardLine.SetText(r.before);
    ui::Click(console().Find(r.arrow));
    EXPECT_EQ(yardLine.Text(), r.after) << r.before << " " << r.arrow;
  }
}

TEST_F(PlayTest, PossessionAndTurnover) {
  Open();
  const auto homeHasBall = [] {
    return console().Get<fw::Shape>("homepossession").FillColor() == QColor(0x78, 0x41, 0x0F) &&
           console().Get<fw::Shape>("awaypossession").FillColor() == QColor(0xF0, 0xF0, 0xF0);
  };
  ui::Click(console().Find("homepossession"));
  EXPECT_TRUE(homeHasBall());
  ui::Click(console().Find("awaypossession"));
  EXPECT_FALSE(homeHasBall());

  // A turnover starts a new series for the other team; the half stays.
  click("btn_ShowPlay");
  finishSlides();
  list("popm_down").SetListIndex(2);
  box("cbx_distance").SetText("7");
  ballOn("35", false);
  console().distance = 7;
  click("btn_turnover");
  EXPECT_TRUE(homeHasBall());
  EXPECT_EQ(list("popm_down").Text(), "1ST");
  EXPECT_EQ(box("cbx_distance").Text(), "10");
  EXPECT_EQ(ball(), "opp 20");
  EXPECT_EQ(console().distance, 10);
  EXPECT_EQ(playCaptions(), "Show / Show / Show / Flag On / Chal. On");
  finishSlides();
  EXPECT_FALSE(boxOutOnAir());
  // The next drop measures no stale gain.
  click("btn_downrefresh");
  EXPECT_EQ(ball(), "opp 20");
}

TEST_F(PlayTest, FlagAndReviewNoticeInTheBox) {
  Open();
  click("btn_flag");
  EXPECT_EQ(playCaptions(), "Hide / Refresh / Refresh / Flag Off / Chal. On");
  finishSlides();
  EXPECT_EQ(onAirText("txt_yardage"), "FLAG");
  EXPECT_EQ(onAirCanvas("cvs_yardage").Backdrop(), Pictures::flag());
  EXPECT_EQ(onAir().Get<fw::Label>("txt_yardage").TextColor(), QColor(0, 0, 0));

  // The review notice replaces the flag by a wipe.
  click("btn_challenge");
  EXPECT_EQ(playCaptions(), "Hide / Refresh / Refresh / Flag On / Chal. Off");
  EXPECT_EQ(onAir().Get<fw::Timer>("timer_swipe").Mode(), 2);
  finishSlides();
  EXPECT_EQ(onAirText("txt_yardage"), "Play is Under Review");
  EXPECT_EQ(onAirCanvas("cvs_yardage").Backdrop(), Pictures::yardage());
  EXPECT_EQ(onAir().Get<fw::Label>("txt_yardage").TextColor(), QColor(255, 255, 255));

  click("btn_challenge");
  EXPECT_EQ(playCaptions(), "Show / Show / Show / Flag On / Chal. On");
  finishSlides();
  EXPECT_FALSE(boxOutOnAir());
  EXPECT_EQ(onAirText("txt_yardage"), "");

  // Flag off leaves the play buttons at "Refresh".
  click("btn_flag");
  finishSlides();
  click("btn_flag");
  EXPECT_EQ(playCaptions(), "Show / Refresh / Refresh / Flag On / Chal. On");
  finishSlides();
  EXPECT_FALSE(boxOutOnAir());
  // The play button then shows the down again without advancing it.
  click("btn_downrefresh");
  finishSlides();
  EXPECT_EQ(onAirText("txt_yardage"), "1ST && 10");
}

// A toggle pressed while its slide is still moving does nothing, so the
// captions never end up opposite to the picture.
TEST_F(PlayTest, APressDuringTheBoxsOwnSlideDoesNothing) {
  Open();
  click("btn_ShowPlay");
  const QString dropping = playCaptions();
  for (const char* button : {"btn_ShowPlay", "btn_flag", "btn_challenge"}) {
    click(button);
    EXPECT_EQ(playCaptions(), dropping) << button;
  }
  finishSlides();
  EXPECT_TRUE(boxOutOnAir());
  click("btn_ShowPlay");
  click("btn_downrefresh");  // the box is still going in: no drop yet
  EXPECT_EQ(caption("btn_ShowPlay"), "Show");
  finishSlides();
  EXPECT_FALSE(boxOutOnAir());
}

// The preview's down and distance shows what the box carries on air: once the
// box is in, by a seat or by a flag taken off while its wipe still ran, it
// reads nothing, and stays so when the wipe would have ended.
TEST_F(PlayTest, ThePreviewDistanceIsEmptyOnceTheBoxIsIn) {
  struct Row {
    const char* what;
    void (*takeIn)();
  } rows[] = {
      {"Top", [] { click("btn_top"); }},
      {"Bottom", [] { click("btn_bottom"); }},
      {"re-seat", [] { click("btn_resetscoreboardpos"); }},
      {"flag on and off during its wipe",
       [] {
         click("btn_flag");
         for (int step = 0; step < 40; ++step) onAir().Get<fw::Timer>("timer_swipe").Fire();  // "FLAG" written
         click("btn_flag");
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Open();
    box("cbx_distance").SetText("7");
    click("btn_downrefresh");
    finishSlides();
    firePreview();
    ASSERT_EQ(text("txt_distance"), "1ST && 7");
    r.takeIn();
    finishSlides();
    firePreview();
    EXPECT_FALSE(boxOutOnAir());
    EXPECT_EQ(onAirText("txt_yardage"), "");
    EXPECT_EQ(text("txt_distance"), "");
    // The next press puts the down on air and in the preview again.
    click("btn_downrefresh");
    finishSlides();
    firePreview();
    EXPECT_TRUE(boxOutOnAir());
    EXPECT_EQ(text("txt_distance"), onAirText("txt_yardage"));
    EXPECT_NE(text("txt_distance"), "");
    ui::CloseAllWindows();
  }
}

}  // namespace
