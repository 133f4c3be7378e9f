// The operator's click on the air under i3 (tests/CMakeLists.txt), on two monitors,
// no key pressed on the console since the game started: i3 leaves the air without
// the keyboard as a game starts and gives it the keyboard as the pointer enters the
// air, before it passes on a click that follows. The air keeps it, whether the click
// comes as i3 gives it or a moment later; a keyboard handed back to the console would
// take the pointer along (i3 puts it in the middle of the window that has the
// keyboard), and a click a moment later would land on the console.
#include <QApplication>

#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

const QRect kSecondMonitor(1280, 0, 800, 600);

// Clicks where the pointer is as the air is first activated, and lets the program go
// on once the window manager has passed the click on to it.
class ClickAsTheAirIsActivated : public QObject {
 public:
  explicit ClickAsTheAirIsActivated(QWidget* air) : air_(air) { air_->installEventFilter(this); }
  ~ClickAsTheAirIsActivated() override { air_->removeEventFilter(this); }
  ClickAsTheAirIsActivated(const ClickAsTheAirIsActivated&) = delete;
  ClickAsTheAirIsActivated& operator=(const ClickAsTheAirIsActivated&) = delete;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate && !clicked_) {
      clicked_ = true;
      xdisplay::ClickHereUnhandled();
    }
    return false;
  }

 private:
  QWidget* air_;
  bool clicked_ = false;
};

class ClickOnTheAir : public TallovarOnX {
 protected:
  // A game started, the air full screen on its monitor and the console with the keyboard.
  template <typename Console>
  Console& StartedWithTheConsolesKeyboard(const char* sport) {
    auto& console = EnterGame<Console>(sport);
    EXPECT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor"))
        << WhereTheAirIs();
    xdisplay::Settle();
    EXPECT_EQ(QApplication::activeWindow(), console.Handle()) << "the console's keyboard as the game starts";
    return console;
  }
};

TEST_F(ClickOnTheAir, ClickedAsThePointerGivesItTheKeyboardTheAirKeepsIt) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  StartedWithTheConsolesKeyboard<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_FALSE(HasFailure());

  const ClickAsTheAirIsActivated click(Air().Handle());
  xdisplay::PointerTo(Air().Content(), 790, 590);
  xdisplay::Settle();
  EXPECT_TRUE(xdisplay::Await([] { return QApplication::activeWindow() == Air().Handle(); }, "the air's keyboard"))
      << "the keyboard with " << KeyboardHolder();
}

TEST_F(ClickOnTheAir, PointedAtAndClickedAMomentLaterTheAirHasTheKeyboardAndTheGameIsAsItWas) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = StartedWithTheConsolesKeyboard<wdw_ScoreControl>("Basic");
  ASSERT_FALSE(HasFailure());

  xdisplay::PointerTo(Air().Content(), 400, 300);
  xdisplay::Settle();
  xdisplay::ClickHereUnhandled();
  xdisplay::Settle();
  EXPECT_TRUE(xdisplay::Await([] { return QApplication::activeWindow() == Air().Handle(); }, "the air's keyboard"))
      << "the keyboard with " << KeyboardHolder();
  for (const char* score : {"txt_homescore", "txt_awayscore"}) EXPECT_EQ(OnAir(score).toStdString(), "0") << score;
  EXPECT_FALSE(ClockRuns(console));
}

}  // namespace
