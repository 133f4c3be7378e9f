#include <gtest/gtest.h>

#include <map>

#include "framework/base/Ticks.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Screens.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/Ui.h"

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kKeyGreen(0x00, 0xFF, 0x00);
const char* const kWhiteTexts[] = {"txt_timecom", "txt_awaycom", "txt_homecom", "txt_networkcom"};
const char* const kBlackTexts[] = {"txt_homescorecom", "txt_awayscorecom", "txt_quartercom"};
const char* const kBoardCanvases[] = {"cvs_commercial", "cvs_commercial_home", "cvs_commercial_away"};

const QPoint kBoardAt(62, 375);  // the board's place on the window

// The backdrop's opacity as a level of 255.
double OpacityLevel(const fw::Canvas& canvas) { return canvas.BackdropOpacity() * 255; }

// The colour a fully opaque pixel of the board shows on air at an opacity of 255:
// the picture's colour over the key green, channel by channel.
QColor OverKeyGreen(QRgb colour, int opacity) {
  const auto mix = [&](int over, int under) { return (over * opacity + under * (255 - opacity) + 127) / 255; };
  return QColor(mix(qRed(colour), 0), mix(qGreen(colour), 255), mix(qBlue(colour), 0));
}

// Equal to a level of 255 in each channel: how a painter's opacity rounds is its own.
void ExpectNear(const QColor& shown, const QColor& expected) {
  for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
    EXPECT_NEAR((shown.*channel)(), (expected.*channel)(), 1) << shown.name().toStdString() << " for "
                                                              << expected.name().toStdString();
}

// A point of the board picture whose own mask has the given level (0 opaque, 255 transparent).
QPoint BoardPointAt(int level) {
  const QImage& mask = Pictures::commercial()->Mask()->Image();
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      if (qGray(mask.pixel(x, y)) == level) return {x, y};
  ADD_FAILURE() << "the board's mask has no level " << level;
  return {};
}

class CommercialFade : public ::testing::Test {
 protected:
  void SetUp() override {
    Scripts::testing::Reset();
    fw::testing::SetScreens(1, 1280);
    fw::testing::SetTicksSource([this] { return now_; });
    window_ = &fw::Single<wdw_Scoreboard>();
    ui::Settle();
  }
  void TearDown() override {
    ui::CloseAllWindows();
    fw::testing::SetTicksSource(nullptr);
    fw::testing::SetScreens(0, 0);
  }

  // What a console's fade action does.
  void Start(int direction) {
    if (direction == 0) Get<fw::PagePanel>("pg_scoreboard").SetValue(2);
    Scripts::iDuration = 30;
    Scripts::iTargetTicks = int32_t(now_) + Scripts::iDuration;
    window_->fade = direction;
    Get<fw::Timer>("CommercialTimer").SetMode(2);
  }
  void FireAfter(int ticks) {
    now_ += ticks;
    Get<fw::Timer>("CommercialTimer").Fire();
  }
  template <class C>
  C& Get(const char* name) const {
    return window_->Get<C>(name);
  }
  void ExpectTexts(const QColor& white, const QColor& black) const {
    for (const char* name : kWhiteTexts) EXPECT_EQ(Get<fw::Label>(name).TextColor(), white) << name;
    for (const char* name : kBlackTexts) EXPECT_EQ(Get<fw::Label>(name).TextColor(), black) << name;
  }

  int64_t now_ = 5000;
  ProgramFolder folder_{ProgramFolder::Rows::None};
  wdw_Scoreboard* window_ = nullptr;
};

}  // namespace

TEST_F(CommercialFade, StepsFollowTheTickCounterAndEndExactly) {
  struct Case {
    int fade, ticks;
    int opacity;  // of 255
    QColor white, black;
    bool running;
  } cases[] = {
      {1, 12, 153, QColor(153, 255, 153), QColor(0, 102, 0), true},  // 18 of 30 ticks left
      {0, 12, 102, QColor(102, 255, 102), QColor(0, 153, 0), true},
      {1, 30, 0, kKeyGreen, kKeyGreen, false},
      {2, 45, 0, kKeyGreen, kKeyGreen, false},  // any direction but 0 fades out; a late firing ends it
      {0, 30, 255, kWhite, kBlack, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "fade " << c.fade << " after " << c.ticks);
    Start(c.fade);
    FireAfter(c.ticks);
    ExpectTexts(c.white, c.black);
    EXPECT_NEAR(OpacityLevel(Get<fw::Canvas>("cvs_commercial")), c.opacity, 0.01);
    // The holders carry no mask: their rows are evenly see-through.
    EXPECT_NEAR(OpacityLevel(Get<fw::Canvas>("cvs_commercial_home")), c.opacity, 0.01);
    EXPECT_NEAR(OpacityLevel(Get<fw::Canvas>("cvs_commercial_away")), c.opacity, 0.01);
    EXPECT_EQ(Get<fw::Timer>("CommercialTimer").Mode(), c.running ? 2 : 0);
    if (c.running) {
      for (const char* name : kBoardCanvases) EXPECT_TRUE(Get<fw::Canvas>(name).Visible()) << name;
    }
  }
  EXPECT_EQ(Get<fw::PagePanel>("pg_scoreboard").Value(), 2);
  EXPECT_EQ(qGray(Pictures::commercial()->Mask()->Image().pixel(BoardPointAt(0))), 0);  // the catalogue's is left as it was
}

// What reaches air at a step: the board's opaque parts that far from the key green,
// its clear parts the key green itself.
TEST_F(CommercialFade, TheBoardOnAirAtAStep) {
  const struct {
    int fade, ticks, opacity;
  } cases[] = {{0, 12, 102}, {0, 30, 255}, {1, 12, 153}, {1, 30, 0}};
  const QPoint opaque = BoardPointAt(0), clear = BoardPointAt(255);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "fade " << c.fade << " after " << c.ticks);
    Start(c.fade);
    FireAfter(c.ticks);
    ui::Settle();
    const QImage shown = ui::Grab(*window_);
    ExpectNear(shown.pixel(kBoardAt + opaque), OverKeyGreen(Pictures::commercial()->Image().pixel(opaque), c.opacity));
    EXPECT_EQ(QColor(shown.pixel(kBoardAt + clear)), kKeyGreen);
  }
}

// Every step draws the catalogue's board and the holders' rows themselves, each
// composed with its mask once: a step copies no picture.
TEST_F(CommercialFade, StepsDrawTheSamePicturesComposedOnce) {
  const struct {
    const char* canvas;
    fw::PicturePtr source;
  } drawn[] = {{"cvs_commercial", Pictures::commercial()},
               {"cvs_commercial_home", Get<fw::Canvas>("cvs_commercial_homecolor").Backdrop()},
               {"cvs_commercial_away", Get<fw::Canvas>("cvs_commercial_awaycolor").Backdrop()}};
  std::map<const char*, qint64> composed;
  Start(0);
  for (int step = 1; step <= 12; ++step) {
    FireAfter(step == 12 ? 10 : 2);  // eleven steps, then the end
    ui::Settle();
    ui::Grab(*window_);
    for (const auto& [canvas, source] : drawn) {
      const fw::PicturePtr backdrop = Get<fw::Canvas>(canvas).Backdrop();
      ASSERT_EQ(backdrop.get(), source.get()) << canvas << " at step " << step;
      const qint64 key = backdrop->Composed().cacheKey();
      EXPECT_EQ(composed.try_emplace(canvas, key).first->second, key) << canvas << " composed again at step " << step;
    }
  }
  EXPECT_EQ(Get<fw::Timer>("CommercialTimer").Mode(), 0);
}

TEST_F(CommercialFade, FadeInEndsWithTheBoardsOwnMasksAndColours) {
  Start(0);
  FireAfter(10);
  FireAfter(20);
  EXPECT_EQ(Get<fw::Canvas>("cvs_commercial").Backdrop()->Mask()->Image(), Pictures::commercial()->Mask()->Image());
  for (const char* name : kBoardCanvases) EXPECT_EQ(Get<fw::Canvas>(name).BackdropOpacity(), 1) << name;
  ExpectTexts(kWhite, kBlack);
}

// The break texts sit white on the board; every other period text black.
TEST_F(CommercialFade, PeriodTextFadesFromItsOwnBase) {
  const std::pair<const char*, QColor> cases[] = {
      {"HALF", kWhite}, {"final", kWhite}, {"Half", kWhite}, {"1ST", kBlack}, {"HALFTIME", kBlack}};
  for (const auto& [text, base] : cases) {
    Get<fw::Label>("txt_quartercom").SetText(text);
    Start(0);
    FireAfter(30);
    EXPECT_EQ(Get<fw::Label>("txt_quartercom").TextColor(), base) << text;
  }
}

// A starter that sets no new end tick, or a length of 0, gets the end state at the first firing.
TEST_F(CommercialFade, NoTicksLeftGivesTheEndStateAtOnce) {
  struct Case {
    int duration, targetFromNow, fade;
    QColor white;
  } cases[] = {{0, 0, 1, kKeyGreen}, {0, 0, 0, kWhite}, {30, -100, 0, kWhite}, {30, -1, 1, kKeyGreen}};
  for (const Case& c : cases) {
    Scripts::iDuration = c.duration;
    Scripts::iTargetTicks = int32_t(now_) + c.targetFromNow;
    window_->fade = c.fade;
    Get<fw::Timer>("CommercialTimer").SetMode(2);
    FireAfter(0);
    EXPECT_EQ(Get<fw::Label>("txt_timecom").TextColor(), c.white) << c.duration << " " << c.targetFromNow;
    EXPECT_EQ(Get<fw::Timer>("CommercialTimer").Mode(), 0);
  }
}

// What goes to air: after a fade out nothing but the key green is left of the board.
TEST_F(CommercialFade, FadedOutBoardLeavesOnlyKeyGreen) {
  Start(0);
  FireAfter(15);
  FireAfter(15);
  ui::Settle();
  const QImage shown = ui::Grab(*window_);
  const QRect clock(336, 497, 90, 30);  // white clock text on the board's dark tab
  int lit = 0;
  for (int y = clock.top(); y <= clock.bottom(); ++y)
    for (int x = clock.left(); x <= clock.right(); ++x) lit += qRed(shown.pixel(x, y)) > 200;
  EXPECT_GT(lit, 20);

  Start(1);
  FireAfter(15);
  FireAfter(15);
  ui::Settle();
  const QImage gone = ui::Grab(*window_);
  for (int y = 0; y < gone.height(); ++y)
    for (int x = 0; x < gone.width(); ++x) ASSERT_EQ(QColor(gone.pixel(x, y)), kKeyGreen) << x << "," << y;
}
