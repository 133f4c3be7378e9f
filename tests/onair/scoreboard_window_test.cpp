/*
 * Tests the on-air scoreboard window itself, each time opened fresh through the fixture's Open.
 * They check its starting game state and timers, the order and fonts of its controls, and their
 * design places and styles. They also check which page the panel shows and that key green
 * surrounds the graphics. Further tests cover drawing a colour tile, stepping each animation timer
 * to its other rest, and saving screenshots of the three pages. Pixel checks grab the window's
 * image and compare colours at chosen points.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "framework/base/Ticks.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Screens.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/ColorItem.h"
#include "tallovar/onair/ImagePlayEffectsLibrary.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/onair/ScoreboardFixture.h"
#include "tests/support/Ui.h"

namespace {

// The keyer's pure green in the opaque ARGB form that QImage::pixel returns.
const QRgb kKeyGreen = 0xFF00FF00;

}  // namespace

TEST_F(OnAirWindow, StartsWithTheGameStateDefaultsAndAllTimersStopped) {
  // Opening the window must reset refresh to 0, whatever value it held before.
  Scripts::refresh = 1;  // left over from a wipe that a closed window cut short
  wdw_Scoreboard& window = Open();
  EXPECT_EQ(Scripts::refresh, 0);
  EXPECT_EQ(window.HomeScore, 0);
  EXPECT_EQ(window.AwayScore, 0);
  EXPECT_EQ(window.Minutes, 20);
  EXPECT_EQ(window.Seconds, 0.0);
  EXPECT_EQ(window.ScoreboardPosition, 0);
  EXPECT_EQ(window.fade, 0);
  EXPECT_EQ(window.ResetScore, 0);
  EXPECT_FALSE(window.BarOn);
  EXPECT_FALSE(window.DropDownOn);
  EXPECT_TRUE(window.bartext.isEmpty() && window.swipetext.isEmpty() && window.DropDown.isEmpty());
  // The three clock copies read 0:00 when the window opens; the Minutes value of 20 is not written
  // into them at open.
  for (const char* clock : {"txt_time", "txt_timeFS", "txt_timecom"})
    EXPECT_EQ(window.Get<fw::Label>(clock).Text(), "0:00");

  // Every animation timer starts in mode 0 (stopped), each with its own period; only SecondsTimer
  // and CommercialTimer have periods longer than 1.
  const std::pair<const char*, int> timers[] = {
      {"CommercialTimer", 40}, {"timer_swipe", 1}, {"SecondsTimer", 100}, {"timer_bar", 1}, {"timer_dropdown", 1}};
  for (const auto& [name, period] : timers) {
    EXPECT_EQ(window.Get<fw::Timer>(name).Mode(), 0) << name;
    EXPECT_EQ(window.Get<fw::Timer>(name).Period(), period) << name;
  }
}

// Creation order is stacking order, and the names are what every other part looks up.
TEST_F(OnAirWindow, BuildsEveryControlInItsOrderWithTheOnAirFace) {
  // The expected creation order. Controls created later stack above earlier ones, so reordering
  // this list changes what covers what on air.
  const QStringList expected = {"pg_scoreboard",
                                "cvs_FS",
                                "cvs_fs_homecolor",
                                "cvs_fs_awaycolor",
                                "txt_timeFS",
                                "txt_HomeScoreFS",
                                "txt_homeFS",
                                "txt_awayscoreFS",
                                "txt_awayFS",
                                "txt_quarterFS",
                                "txt_locationFS",
                                "txt_networkFS",
                                "CommercialTimer",
                                "timer_swipe",
                                "cvs_yardage",
                                "txt_yardage",
                                "cvs_yardageswipe",
                                "cvs_bar",
                                "txt_bar",
                                "cvs_commercial",
                                "txt_timecom",
                                "txt_homescorecom",
                                "cvs_commercial_home",
                                "txt_homecom",
                                "txt_quartercom",
                                "txt_networkcom",
                                "cvs_commercial_away",
                                "txt_awaycom",
                                "txt_awayscorecom",
                                "SecondsTimer",
                                "timer_bar",
                                "lowerthird",
                                "txt_pos",
                                "txt_team",
                                "cvs_ltcolor",
                                "txt_top",
                                "txt_h4",
                                "txt_h3",
                                "txt_h2",
                                "txt_h1",
                                "cvs_ltbotcolor",
                                "txt_s4",
                                "txt_s3",
                                "txt_s2",
                                "txt_s1",
                                "txt_bot",
                                "timer_dropdown",
                                "cvs_scoreboard",
                                "txt_homescore",
                                "txt_awayscore",
                                "cvs_awaycolor",
                                "txt_away",
                                "cvs_homecolor",
                                "txt_home",
                                "txt_quarter",
                                "txt_time",
                                "cvs_commercial_awaycolor",
                                "cvs_commercial_homecolor"};
  wdw_Scoreboard& window = Open();
  QStringList names;
  for (const auto& control : window.Controls()) {
    names << control->Name();
    if (auto* label = dynamic_cast<fw::Label*>(control.get())) {
      // The label reports the font name it was given, while its widget draws with the Play family.
      // The widget's pixel size must equal TextSize truncated to an int.
      EXPECT_EQ(label->TextFont(), "Bank Gothic") << label->Name().toStdString();
      EXPECT_EQ(label->widget()->font().family(), "Play");
      EXPECT_EQ(label->widget()->font().pixelSize(), int(label->TextSize())) << label->Name().toStdString();
    }
  }
  EXPECT_EQ(names, expected);
}

TEST_F(OnAirWindow, PlacesAndStylesTheGraphicsAsDesigned) {
  // box is left, top, width and height as the control reports them; parent is the name of the
  // enclosing control, and an empty string means it has none.
  struct Place {
    const char* name;
    QRect box;
    bool visible;
    const char* parent;
  } places[] = {
      {"cvs_scoreboard", {0, 52, 791, 59}, true, "pg_scoreboard"},
      {"txt_time", {514, 58, 104, 29}, true, "cvs_scoreboard"},
      {"cvs_bar", {122, 55, 577, 30}, true, "pg_scoreboard"},
      {"cvs_yardage", {516, 54, 180, 244}, true, "pg_scoreboard"},
      {"cvs_yardageswipe", {520, 58, 0, 232}, true, "cvs_yardage"},
      {"lowerthird", {82, 446, 608, 100}, false, "pg_scoreboard"},
      {"txt_top", {158, 454, 425, 24}, false, "cvs_ltcolor"},
      {"cvs_commercial", {62, 375, 473, 173}, false, "pg_scoreboard"},
      {"txt_homecom", {89, 460, 328, 31}, true, "cvs_commercial_home"},
      {"cvs_commercial_homecolor", {132, 660, 375, 34}, false, ""},
      {"txt_homeFS", {97, 280, 440, 68}, true, "cvs_FS"},
  };
  struct Style {
    const char* name;
    const char* text;
    int size;
    bool bold;
    QColor colour;
    // Alignment is compared as the raw number the label stores.
    int align;
  } styles[] = {
      {"txt_HomeScoreFS", "0", 47, true, QColor(0, 0, 0), 2},
      {"txt_awayscoreFS", "0", 45, true, QColor(0, 0, 0), 2},
      {"txt_locationFS", "Venue Location", 30, true, Qt::white, 2},
      {"txt_away", "AWAY", 30, false, Qt::white, 1},
      {"txt_quarter", "1ST", 26, false, QColor(0, 0, 0), 2},
      {"txt_timecom", "0:00", 27, false, QColor(0, 255, 0), 2},
      {"txt_top", "PLAYER NAME", 26, true, QColor(0xFB, 0xFB, 0xFB), 2},
      {"txt_s1", "10", 24, false, Qt::white, 2},
  };
  wdw_Scoreboard& window = Open();
  for (const Place& p : places) {
    const fw::Control& control = window.Find(p.name);
    // Positions are in window coordinates: txt_time at 514, 58 lies inside cvs_scoreboard's box at
    // 0, 52.
    EXPECT_EQ(QRect(control.Left(), control.Top(), control.Width(), control.Height()), p.box) << p.name;
    EXPECT_EQ(control.Visible(), p.visible) << p.name;
    EXPECT_EQ(control.Parent() ? control.Parent()->Name() : QString(), p.parent) << p.name;
  }
  for (const Style& s : styles) {
    const auto& label = window.Get<fw::Label>(s.name);
    EXPECT_EQ(label.Text(), s.text) << s.name;
    EXPECT_EQ(label.TextSize(), s.size) << s.name;
    EXPECT_EQ(label.Bold(), s.bold) << s.name;
    EXPECT_EQ(label.TextColor(), s.colour) << s.name;
    EXPECT_EQ(label.TextAlign(), s.align) << s.name;
  }
  EXPECT_EQ(window.Get<fw::Canvas>("cvs_scoreboard").Backdrop(), Pictures::scorebar());
  EXPECT_EQ(window.Get<fw::Canvas>("lowerthird").Backdrop(), Pictures::lt_4());
  // A team colour canvas has no backdrop until a colour is put into it.
  EXPECT_FALSE(window.Get<fw::Canvas>("cvs_homecolor").Backdrop());

  // The strip's labels ride with it; the bar and the box wait for a routine to re-seat them.
  window.Get<fw::Canvas>("cvs_scoreboard").SetTop(514);
  // Moving the strip from 52 to 514 moves its children by the same 462 px: 58 + 462 = 520.
  EXPECT_EQ(window.Get<fw::Label>("txt_time").Top(), 520);
  // The bar is not a child of the strip, so it stays at its design top of 55.
  EXPECT_EQ(window.Get<fw::Canvas>("cvs_bar").Top(), 55);
}

TEST_F(OnAirWindow, ShowsOnlyThePageThePanelSelects) {
  wdw_Scoreboard& window = Open();
  auto& pages = window.Get<fw::PagePanel>("pg_scoreboard");
  EXPECT_EQ(pages.Value(), 0);
  // Page 0 holds the strip, page 1 the full-screen board and page 2 the commercial board; only the
  // selected page's canvases are shown.
  EXPECT_EQ(pages.PanelCount(), 3);
  for (int page : {1, 2, 0}) {
    pages.SetValue(page);
    EXPECT_EQ(window.Find("cvs_scoreboard").widget()->isVisible(), page == 0);
    EXPECT_EQ(window.Find("cvs_FS").widget()->isVisible(), page == 1);
  }

  // Before its first fade the commercial board shows nothing at all.
  pages.SetValue(2);
  // Every pixel of the grab must be key green, because the commercial board draws nothing until a
  // fade has run.
  const QImage board = ui::Grab(window);
  for (int y = 0; y < board.height(); ++y)
    for (int x = 0; x < board.width(); ++x) ASSERT_EQ(board.pixel(x, y), kKeyGreen) << x << "," << y;
}

// The keyer removes exactly 0x00FF00: canvases larger than their art must leave it untouched.
TEST_F(OnAirWindow, LeavesTheKeyGreenAroundTheGraphics) {
  wdw_Scoreboard& window = Open();
  const QImage strip = ui::Grab(window);
  // 10, 60 lies inside the strip's art, which starts at top 52.
  EXPECT_NE(strip.pixel(10, 60), kKeyGreen);  // the strip's art
  const QPoint green[] = {{400, 300}, {10, 100} /* strip canvas below its art */, {600, 200} /* yardage canvas */};
  for (QPoint at : green) EXPECT_EQ(strip.pixel(at), kKeyGreen) << at.x() << "," << at.y();

  // Full screen: the window grows past the 800 x 600 of graphics, and the hidden holders stay off air.
  fw::testing::SetScreens(1, 800);
  ui::Key(window, Qt::Key_F);
  ui::Settle();
  const QImage full = ui::Grab(window);
  ASSERT_GT(full.height(), 600);
  // Every 7th column is sampled below row 600; all of that area must stay key green.
  for (int x = 0; x < full.width(); x += 7)
    for (int y = 600; y < full.height(); ++y) ASSERT_EQ(full.pixel(x, y), kKeyGreen) << x << "," << y;
}

TEST_F(OnAirWindow, ShowsAColourTileRowByRow) {
  wdw_Scoreboard& window = Open();
  // A two-colour gradient, blue at the top and black at the bottom, 136 by 34 px, put onto the
  // home colour canvas.
  ImagePlayEffectsLibrary::ColorList colours{QColor(0x20, 0x60, 0xE0), QColor(0, 0, 0)};
  const fw::PicturePtr tile = ImagePlayEffectsLibrary::Gradient(136, 34, 1, colours);
  window.Get<fw::Canvas>("cvs_homecolor").SetBackdrop(tile);
  const QImage shown = ui::Grab(window);
  // Column 320 lies on the tile only, left of the home name.
  for (int y = 0; y < 34; ++y) EXPECT_EQ(QColor(shown.pixel(320, 56 + y)), tile->Graphics().Pixel(2, y)) << y;
  // The tile's first row is the first colour exactly, and its last row is close to black, with red
  // + green + blue under 15.
  EXPECT_EQ(QColor(shown.pixel(320, 56)), colours[0]);
  EXPECT_LT(qRed(shown.pixel(320, 89)) + qGreen(shown.pixel(320, 89)) + qBlue(shown.pixel(320, 89)), 15);
}

// Nothing but the picture is keyed over the video: no menu bar, 800 x 600 of pure green
// wherever no graphic stands (the strip starts 52 px down).
TEST_F(OnAirWindow, TheWholeWindowIsThePictureOnPureGreen) {
  wdw_Scoreboard& window = Open();
  // Grabs the top-level widget rather than the content, so any menu bar or border would show in
  // the size check.
  const QImage whole = window.Handle()->grab().toImage();
  ASSERT_EQ(whole.size(), QSize(800, 600));
  // Equal minimum and maximum sizes pin the window at 800 x 600 when it is not full screen.
  EXPECT_EQ(window.Handle()->minimumSize(), QSize(800, 600));
  EXPECT_EQ(window.Handle()->maximumSize(), QSize(800, 600));
  // The strip starts at row 52, so rows 0 to 51 must be key green across the whole width.
  for (int y = 0; y < 52; ++y)
    for (int x = 0; x < 800; ++x) ASSERT_EQ(QColor(whole.pixel(x, y)), QColor(0, 255, 0)) << x << "," << y;
}

// Each firing runs one step of the graphic's routine until the routine stops its timer.
TEST_F(OnAirWindow, AnimationTimersStepTheirGraphicToItsOtherRest) {
  wdw_Scoreboard& window = Open();
  // runOut starts a timer in mode 2 and fires it by hand until its step sets mode 0 again; the cap
  // of 200 firings stops a step that never ends.
  const auto runOut = [&](const char* name) {
    auto& timer = window.Get<fw::Timer>(name);
    timer.SetMode(2);
    for (int step = 0; step < 200 && timer.Mode() == 2; ++step) timer.Fire();
    EXPECT_EQ(timer.Mode(), 0) << name;
  };
  window.bartext = "SPONSORED BY";
  runOut("timer_bar");
  EXPECT_TRUE(window.BarOn);
  EXPECT_EQ(window.Get<fw::Label>("txt_bar").Text(), "SPONSORED BY");
  // Once out, the bar's top lies above the strip's top.
  EXPECT_LT(window.Get<fw::Canvas>("cvs_bar").Top(), window.Get<fw::Canvas>("cvs_scoreboard").Top());

  window.swipetext = "3RD & 4";
  runOut("timer_swipe");
  EXPECT_EQ(window.Get<fw::Label>("txt_yardage").Text(), "3RD & 4");
  // The wipe canvas ends closed at width 0, with the new text already written into the box.
  EXPECT_EQ(window.Get<fw::Canvas>("cvs_yardageswipe").Width(), 0);

  runOut("timer_dropdown");
  EXPECT_TRUE(window.DropDownOn);
  // After the drop-down finishes, the clock timer is back at its resting period and still stopped.
  EXPECT_EQ(window.Get<fw::Timer>("SecondsTimer").Period(), 100);
  EXPECT_EQ(window.Get<fw::Timer>("SecondsTimer").Mode(), 0);
}

TEST_F(OnAirWindow, ScreenshotsOfTheThreePages) {
  wdw_Scoreboard& window = Open();
  // Home and away colours used to tint the masks for the screenshots.
  const QColor home(0x1E, 0x3C, 0x9A), away(0xBB, 0x00, 0x00);
  // Each mask is tinted with a team colour into the canvas of the matching page.
  Scripts::ColorItem(Pictures::mask_scorebar_team(), home, window.Get<fw::Canvas>("cvs_homecolor"));
  Scripts::ColorItem(Pictures::mask_scorebar_team(), away, window.Get<fw::Canvas>("cvs_awaycolor"));
  Scripts::ColorItem(Pictures::mask_FS_team(), home, window.Get<fw::Canvas>("cvs_fs_homecolor"));
  Scripts::ColorItem(Pictures::mask_FS_team(), away, window.Get<fw::Canvas>("cvs_fs_awaycolor"));
  Scripts::ColorItem(Pictures::mask_commercial_team(), home, window.Get<fw::Canvas>("cvs_commercial_homecolor"));
  Scripts::ColorItem(Pictures::mask_commercial_team(), away, window.Get<fw::Canvas>("cvs_commercial_awaycolor"));
  auto& pages = window.Get<fw::PagePanel>("pg_scoreboard");
  for (int page : {0, 1}) {
    pages.SetValue(page);
    ui::Settle();
    // Saves pages 0 and 1 under the names onair_page0 and onair_page1.
    ui::Screenshot(window, QString("onair_page%1").arg(page));
  }

  // The commercial board as a finished fade in leaves it.
  pages.SetValue(2);
  // iTargetTicks is set one tick in the past, so when CommercialTimer fires, the fade's target
  // time has already gone by.
  Scripts::iDuration = 30;
  Scripts::iTargetTicks = int32_t(fw::Ticks()) - 1;
  window.fade = 0;
  // The board and both team holders are made visible before the firing, so the fade has something
  // to draw.
  window.Get<fw::Canvas>("cvs_commercial").SetVisible(true);
  window.Get<fw::Canvas>("cvs_commercial_home").SetVisible(true);
  window.Get<fw::Canvas>("cvs_commercial_away").SetVisible(true);
  window.Get<fw::Timer>("CommercialTimer").Fire();
  ui::Settle();
  ui::Screenshot(window, "onair_page2");
  // 300, 460 lies inside the home team holder's area, so the board must now have drawn there.
  EXPECT_NE(ui::Grab(window).pixel(300, 460), kKeyGreen);
}
