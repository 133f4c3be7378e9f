// The operator's click on the air under i3 (tests/CMakeLists.txt), on two monitors:
// i3 leaves the air without the keyboard as a game starts and gives it the keyboard
// as the pointer enters the air, before it passes on the click that follows. The
// program hands the keyboard back to the console from an activation it cannot tell
// from the window manager's own; the click may reach the air after, while the program
// still knows the air to have the keyboard: the air has it all the same, as a click
// gives it.
#include <QApplication>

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

class ClickOnTheAir : public TallovarOnX {};

TEST_F(ClickOnTheAir, ReachingTheAirAfterTheKeyboardWasHandedBackItGivesTheAirTheKeyboard) {
  ASSERT_TRUE(xdisplay::HasWindowManager() && xdisplay::HasTwoMonitors());
  auto& console = EnterGame<wdw_ScoreControl_Basketball>("Basketball");
  ASSERT_TRUE(xdisplay::Await([] { return AirFullScreenOn(kSecondMonitor); }, "the air full screen on its monitor"))
      << WhereTheAirIs();
  xdisplay::Settle();
  ASSERT_EQ(QApplication::activeWindow(), console.Handle()) << "the console's keyboard as the game starts";

  const ClickAsTheAirIsActivated click(Air().Handle());
  xdisplay::PointerTo(Air().Content(), 790, 590);
  xdisplay::Settle();
  EXPECT_TRUE(xdisplay::Await([] { return QApplication::activeWindow() == Air().Handle(); }, "the air's keyboard"))
      << "the keyboard with " << KeyboardHolder();
}

}  // namespace
