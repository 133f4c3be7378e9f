/*
 * Tests the slide animations of the bar and the yardage box, the box's wipe, and
 * Scripts::MoveScoreboard, which seats the strip at the top or bottom. Timers are fired by hand
 * through RunToRest, and the number of firings and the resting tops are checked exactly. BarOn and
 * DropDownOn tell which rest a graphic is at, and SecondsTimer's period shows the slide's pace.
 * Table tests close every window after each case, so the next case starts from a freshly built
 * window.
 */
#include <QTest>
#include <algorithm>
#include <vector>

#include "tallovar/onair/Placement.h"
#include "tests/onair/OnAirFixture.h"

namespace {

class SlidesTest : public OnAirTest {
 protected:
  // Starts the animation's timer and fires it until its step stops it.
  static int RunToRest(const char* name) {
    fw::Timer& animation = timer(name);
    animation.SetMode(2);
    int firings = 0;
    while (animation.Mode() != 0 && firings < 500) {
      animation.Fire();
      ++firings;
    }
    return firings;
  }
};

struct SlideCase {
  const char* timer;
  const char* canvas;
  // seated: MoveScoreboard has placed the strip first. top: the strip is at the top rather than
  // the bottom.
  bool seated;  // seated by MoveScoreboard, else at the window's design place
  bool top;
  // The firings and the resting top for the slide out, then the same for the slide back in.
  int outFirings, outTop, inFirings, inTop;
};

TEST_F(SlidesTest, EachStartCarriesTheGraphicToItsOtherRest) {
  // At the top the bar is seated at 55 and slides 30 px up to 25. At the bottom the strip is at
  // 514, and the bar slides 30 px up from 517 to 487. The box slides 36 px, down from 52 to 88 at
  // the top and up from 514 to 478 at the bottom.
  const SlideCase cases[] = {
      {"timer_bar", "cvs_bar", true, true, 16, 25, 17, 57},
      {"timer_bar", "cvs_bar", true, false, 16, 487, 17, 519},
      {"timer_dropdown", "cvs_yardage", true, true, 19, 88, 19, 52},
      {"timer_dropdown", "cvs_yardage", true, false, 19, 478, 19, 514},
      {"timer_dropdown", "cvs_yardage", false, true, 18, 88, 19, 52},  // design place: 2 px below the strip
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.canvas << (c.top ? " top" : " bottom") << (c.seated ? "" : " design"));
    if (c.seated) Scripts::MoveScoreboard(c.top);
    const bool bar = QString(c.canvas) == "cvs_bar";
    auto isOut = [bar] { return bar ? onAir().BarOn : onAir().DropDownOn; };

    EXPECT_EQ(RunToRest(c.timer), c.outFirings);
    EXPECT_EQ(canvas(c.canvas).Top(), c.outTop);
    EXPECT_TRUE(isOut());
    // Once the graphic is at rest, the clock timer is back at its normal period of 100.
    EXPECT_EQ(timer("SecondsTimer").Period(), 100);

    EXPECT_EQ(RunToRest(c.timer), c.inFirings);
    EXPECT_EQ(canvas(c.canvas).Top(), c.inTop);
    EXPECT_FALSE(isOut());
    ui::CloseAllWindows();
  }
}

// The bar's text is written on the first firing and shrunk to fit, below its size of 24.
TEST_F(SlidesTest, TheBarShowsItsTextFittedAndKeepsItComingIn) {
  onAir().bartext = "SPONSORED BY THE MARROWFIELD COMETS BOOSTER CLUB AND FRIENDS";
  timer("timer_bar").SetMode(2);
  timer("timer_bar").Fire();
  EXPECT_EQ(text("txt_bar"), onAir().bartext);
  EXPECT_EQ(timer("SecondsTimer").Period(), 90);  // the window's clock timer paces with the slide
  EXPECT_LT(label("txt_bar").TextSize(), 24);
  RunToRest("timer_bar");
  // A second run brings the bar back in; the text is left in place rather than cleared.
  RunToRest("timer_bar");
  EXPECT_EQ(text("txt_bar"), onAir().bartext);
}

// How the yardage box dresses for a text: its picture and its text colour.
struct Dress {
  const char* text;
  fw::PicturePtr (*picture)();
  QColor colour;
};

TEST_F(SlidesTest, TheBoxDressesForItsTextAndEmptiesWhenIn) {
  ASSERT_TRUE(Pictures::flag() && Pictures::yardage());
  // "flag" in lower case also gets the flag picture, so the match ignores letter case; any other
  // text gets the yardage picture and white text.
  const Dress cases[] = {{"FLAG", Pictures::flag, QColor(0, 0, 0)},
                         {"flag", Pictures::flag, QColor(0, 0, 0)},
                         {"3RD & 7", Pictures::yardage, QColor(0xFF, 0xFF, 0xFF)}};
  for (const Dress& c : cases) {
    SCOPED_TRACE(c.text);
    Scripts::MoveScoreboard(true);
    onAir().swipetext = c.text;
    timer("timer_dropdown").SetMode(2);
    timer("timer_dropdown").Fire();
    // While the box slides, the clock timer runs at 80 instead of 100.
    EXPECT_EQ(timer("SecondsTimer").Period(), 80);
    RunToRest("timer_dropdown");
    EXPECT_EQ(canvas("cvs_yardage").Backdrop(), c.picture());
    EXPECT_EQ(label("txt_yardage").TextColor(), c.colour);
    EXPECT_EQ(text("txt_yardage"), c.text);
    RunToRest("timer_dropdown");
    EXPECT_EQ(text("txt_yardage"), "");
    // Coming in clears the text but keeps the picture, so the next drop-down starts from the last
    // one's dress.
    EXPECT_EQ(canvas("cvs_yardage").Backdrop(), c.picture());  // the picture stays
  }
}

TEST_F(SlidesTest, ABoxAnOddDistanceAwayStillComesIn) {
  Scripts::MoveScoreboard(true);
  RunToRest("timer_dropdown");
  // 89 is one pixel past the out rest of 88, so 36 px steps no longer land exactly on the strip's
  // top of 52.
  canvas("cvs_yardage").SetTop(89);
  EXPECT_EQ(RunToRest("timer_dropdown"), 20);  // ends on passing the strip's top
  EXPECT_EQ(canvas("cvs_yardage").Top(), 51);
  EXPECT_FALSE(onAir().DropDownOn);
}

// The wipe opens 6 px per firing, 33 firings to 198. The 34th firing swaps the dress and text and
// sets refresh, and it starts closing at 192. 33 more firings close it to 0, so 67 firings in all.
TEST_F(SlidesTest, TheWipeOpensSwapsAndClosesIn67Firings) {
  ASSERT_TRUE(Pictures::flag() && Pictures::yardage());
  const Dress cases[] = {{"FLAG", Pictures::flag, QColor(0, 0, 0)},
                         {"1ST & 10", Pictures::yardage, QColor(0xFF, 0xFF, 0xFF)}};
  for (const Dress& c : cases) {
    SCOPED_TRACE(c.text);
    onAir().swipetext = c.text;
    fw::Timer& wipe = timer("timer_swipe");
    wipe.SetMode(2);
    for (int i = 0; i < 33; ++i) wipe.Fire();
    EXPECT_EQ(canvas("cvs_yardageswipe").Width(), 198);
    EXPECT_NE(text("txt_yardage"), c.text);  // nothing swapped while opening
    // refresh stays 0 while opening and is 1 only while closing after the swap.
    EXPECT_EQ(Scripts::refresh, 0);

    wipe.Fire();
    EXPECT_EQ(Scripts::refresh, 1);
    EXPECT_EQ(canvas("cvs_yardageswipe").Width(), 192);
    EXPECT_EQ(canvas("cvs_yardage").Backdrop(), c.picture());
    EXPECT_EQ(label("txt_yardage").TextColor(), c.colour);
    EXPECT_EQ(text("txt_yardage"), c.text);

    EXPECT_EQ(RunToRest("timer_swipe"), 33);
    EXPECT_EQ(canvas("cvs_yardageswipe").Width(), 0);
    EXPECT_EQ(Scripts::refresh, 0);
    EXPECT_EQ(timer("SecondsTimer").Period(), 100);
    // Clears the text, so the next case's check that nothing changed during opening holds.
    label("txt_yardage").SetText("");
  }
}

TEST_F(SlidesTest, SeatingTakesBothGraphicsOffAirAtEitherSide) {
  RunToRest("timer_bar");
  RunToRest("timer_dropdown");
  // The bar was out at 25, so moving up by 2 gives strip 50 and bar 23. Moving right by 6 gives
  // strip left 6 and box left 516 + 6 = 522.
  Scripts::MoveScoreboardDirection("up", -2);  // vertical, letter case ignored
  Scripts::MoveScoreboardDirection("", 6);     // horizontal
  EXPECT_EQ(canvas("cvs_scoreboard").Top(), 50);
  EXPECT_EQ(canvas("cvs_scoreboard").Left(), 6);
  EXPECT_EQ(canvas("cvs_bar").Top(), 23);
  EXPECT_EQ(canvas("cvs_yardage").Left(), 522);

  // MoveScoreboard resets every left and top whatever came before: the strip at 52 or 514, the box
  // level with it, and the bar 3 px below. It also brings both graphics in.
  for (bool top : {false, true}) {
    Scripts::MoveScoreboard(top);
    const int strip = top ? 52 : 514;
    EXPECT_EQ(onAir().ScoreboardPosition, top ? 0 : 1);
    EXPECT_FALSE(onAir().BarOn);
    EXPECT_FALSE(onAir().DropDownOn);
    EXPECT_EQ(canvas("cvs_scoreboard").Left(), 0);
    EXPECT_EQ(canvas("cvs_scoreboard").Top(), strip);
    EXPECT_EQ(canvas("cvs_yardage").Left(), 516);
    EXPECT_EQ(canvas("cvs_yardage").Top(), strip);
    EXPECT_EQ(canvas("cvs_bar").Left(), 122);
    EXPECT_EQ(canvas("cvs_bar").Top(), strip + 3);
  }
}

TEST_F(SlidesTest, TheRunningTimerSlidesTheBarOutOnItsOwn) {
  Scripts::MoveScoreboard(true);
  // Where the bar stood after each firing: a slide passes through the places between.
  std::vector<int> tops;
  auto& bar = timer("timer_bar");
  // Keeps the timer's own step so that it can be wrapped here and restored at the end.
  const auto step = bar.Action;
  // The wrapper runs the step and then records where the bar stands, so the slide's path can be
  // checked afterwards.
  bar.Action = [&] {
    step();
    tops.push_back(canvas("cvs_bar").Top());
  };
  bar.SetMode(2);
  // Here the timer runs by itself through the event loop, not by hand, until its step stops it.
  EXPECT_TRUE(ui::Await([&] { return bar.Mode() == 0; }));
  // At least one firing must leave the bar strictly between its rests at 55 and 25.
  EXPECT_TRUE(std::any_of(tops.begin(), tops.end(), [](int top) { return top < 55 && top > 25; }));  // seen mid-slide
  EXPECT_EQ(canvas("cvs_bar").Top(), 25);
  EXPECT_TRUE(onAir().BarOn);
  bar.Action = step;
}

}  // namespace
