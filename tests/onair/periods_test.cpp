/*
 * Checks Scripts::Quarter and Scripts::halftime, which write the period text into three copies
 * (strip, commercial and full screen) and switch the strip's backdrop, clocks and text colour. An
 * Expected value describes one whole layout. Period and Break build the two layouts, and
 * ExpectLayout compares every part of it with the live window. Because every part is checked after
 * each call, a sequence of calls shows that no call depends on what came before it. Two more tests
 * cover the commercial copy's colour rule and a strip that has been moved.
 */
#include <array>
#include <functional>

#include "tallovar/onair/Periods.h"
#include "tests/onair/OnAirFixture.h"

namespace {

using PeriodsTest = OnAirTest;

// The three text colours the routines use: black on the period strip, white on the break strip,
// and the key green that the commercial copy may keep.
const QColor kBlack(0, 0, 0);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kKeyGreen(0x00, 0xFF, 0x00);

// One layout as it stands on air: per copy (strip, commercial, full screen).
struct Expected {
  fw::PicturePtr backdrop;
  bool clocks;
  QColor colour;
  QStringList texts;
  // Indexed like kCopies: entry 0 is the strip copy, 1 the commercial copy and 2 the full-screen
  // copy.
  std::array<int, 3> widths, offsets, sizes;
};

const char* const kCopies[] = {"txt_quarter", "txt_quartercom", "txt_quarterFS"};
// Each copy's expected left is measured from the left of the canvas at the same index.
const char* const kHosts[] = {"cvs_scoreboard", "cvs_commercial", "cvs_FS"};

void ExpectLayout(const Expected& e) {
  wdw_Scoreboard& window = fw::Single<wdw_Scoreboard>();
  EXPECT_EQ(window.Get<fw::Canvas>("cvs_scoreboard").Backdrop(), e.backdrop);
  for (const char* clock : {"txt_time", "txt_timecom", "txt_timeFS"})
    EXPECT_EQ(window.Get<fw::Label>(clock).Visible(), e.clocks) << clock;
  // Only the strip and full-screen copies are checked for colour, because the commercial copy's
  // colour depends on its board (see the test below).
  EXPECT_EQ(window.Get<fw::Label>("txt_quarter").TextColor(), e.colour);
  EXPECT_EQ(window.Get<fw::Label>("txt_quarterFS").TextColor(), e.colour);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kCopies[i]);
    const auto& copy = window.Get<fw::Label>(kCopies[i]);
    EXPECT_EQ(copy.Text(), e.texts[i]);
    EXPECT_EQ(copy.Width(), e.widths[i]);
    // The offset is taken from the host canvas's current left, so a moved canvas moves the
    // expected place with it.
    EXPECT_EQ(copy.Left(), window.Get<fw::Canvas>(kHosts[i]).Left() + e.offsets[i]);
    EXPECT_EQ(copy.TextSize(), e.sizes[i]);
  }
}

Expected Period(const QString& text) {
  // A period shows the full strip with its clocks, in black, with the same text in all three
  // copies.
  return {Pictures::scorebar(), true, kBlack, {text, text, text}, {65, 67, 95}, {631, 386, 595}, {26, 27, 42}};
}
Expected Break(const QStringList& texts) {
  // A break takes its texts from the caller: halftime(true) gives HALFTIME, HALF, HALF, and
  // halftime(false) gives FINAL in all three copies.
  return {Pictures::scorebar_half(), false, kWhite, texts, {176, 90, 165}, {516, 274, 386}, {27, 27, 42}};
}

TEST_F(PeriodsTest, EachCallSetsItsWholeLayoutWhateverCameBefore) {
  struct Step {
    std::function<void()> call;
    Expected expected;
  };
  // Calling halftime twice gives the same layout both times, and switching back and forth between
  // period and break restores each whole layout.
  const Step steps[] = {
      {[] { Scripts::halftime(true); }, Break({"HALFTIME", "HALF", "HALF"})},
      {[] { Scripts::halftime(true); }, Break({"HALFTIME", "HALF", "HALF"})},
      {[] { Scripts::Quarter("2ND"); }, Period("2ND")},
      {[] { Scripts::halftime(false); }, Break({"FINAL", "FINAL", "FINAL"})},
      {[] { Scripts::Quarter("ot"); }, Period("ot")},  // put on air unchanged
  };
  for (const Step& step : steps) {
    step.call();
    ExpectLayout(step.expected);
  }
}

TEST_F(PeriodsTest, TheCommercialCopyTakesTheStripColourOnlyWhileItsBoardIsUp) {
  struct Case {
    bool boardVisible;
    int fade;
    QColor colourAfterHalf;
  };
  // Board hidden: the colour is left alone. Board up but fade set to 1: also left alone. Board up
  // and fade 0: white.
  const Case cases[] = {{false, 0, kKeyGreen}, {true, 1, kKeyGreen}, {true, 0, kWhite}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boardVisible << " fade " << c.fade);
    label("txt_quartercom").SetTextColor(kKeyGreen);
    canvas("cvs_commercial").SetVisible(c.boardVisible);
    onAir().fade = c.fade;
    Scripts::halftime(true);
    EXPECT_EQ(label("txt_quartercom").TextColor(), c.colourAfterHalf);
    EXPECT_EQ(text("txt_quartercom"), "HALF");  // text and place change all the same
    EXPECT_EQ(label("txt_quartercom").Width(), 90);
  }
  // With the board still up and fade 0 from the last case, Quarter turns the commercial copy back
  // to black.
  Scripts::Quarter("3RD");  // board still up: back to black
  EXPECT_EQ(label("txt_quartercom").TextColor(), kBlack);
}

TEST_F(PeriodsTest, TheStripLabelFollowsAMovedStrip) {
  canvas("cvs_scoreboard").SetLeft(-40);
  Scripts::Quarter("1ST");
  // The strip label keeps its 631 px offset from the moved strip: -40 + 631 = 591, and after
  // halftime -40 + 516 = 476.
  EXPECT_EQ(label("txt_quarter").Left(), -40 + 631);
  Scripts::halftime(true);
  EXPECT_EQ(label("txt_quarter").Left(), -40 + 516);
}

}  // namespace
