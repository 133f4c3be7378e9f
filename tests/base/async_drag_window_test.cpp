/*
 * Tests the AsyncDragWindow base through Probe, a subclass that logs each hook it gets into a
 * vector. Events are pushed straight to a window's handle with platform::testing::SendWindowEvent,
 * and each result is compared both as the returned status and as the logged hook names. The
 * fixture closes every window after each test, so handler ids and the live handler and callback
 * counts start from nothing. The platform's failure switches show what still works when installing
 * the handler or reading the bounds fails.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "framework/base/Guard.h"
#include "platform/WindowEvents.h"
#include "tallovar/base/AsyncDragWindow.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/Ui.h"

namespace {

// Records the events the window base raises.
class Probe : public AsyncDragWindow {
 public:
  // The hook names in the order they ran; tests clear it after opening to leave only the events
  // they cause.
  std::vector<std::string> events;
  // Read by Layout, so it has to be set before Build; true gives frame 9, false gives 0.
  bool metal = false;

 protected:
  void Layout() override { ApplyRecord({.title = "Probe", .width = 200, .height = 100, .frame = metal ? 9 : 0}); }
  void Event_Open() override { events.push_back("Open"); }
  void Event_Close() override { events.push_back("Close"); }
  void MoveStarted() override { events.push_back("MoveStarted"); }
  void MoveCompleted() override { events.push_back("MoveCompleted"); }
  void Moved() override { events.push_back("Moved"); }
  void ResizeStarted() override { events.push_back("ResizeStarted"); }
  void ResizeCompleted() override { events.push_back("ResizeCompleted"); }
};

// Separate types, so that fw::Single can give the test up to three windows open at once.
class Other : public Probe {};
class Third : public Probe {};

class WindowBase : public ::testing::Test {
 protected:
  // Closing every window here lets the next test's ids count from 1 again.
  void TearDown() override { ui::CloseAllWindows(); }

  // Returns the handler's status: 0 when it took the event, eventNotHandledErr when it did not.
  OSStatus Send(Probe& window, uint32_t kind) {
    return platform::testing::SendWindowEvent(window.Handle(), kEventClassWindow, kind);
  }
};

TEST_F(WindowBase, IdsCountFromOneAndStartAgainWhenAllHaveClosed) {
  fw::Single<Third>().Close();  // a window whose handler failed to install leaves its id used
  auto& first = fw::Single<Probe>();
  auto& second = fw::Single<Other>();
  EXPECT_EQ(first.HandlerID(), 1);
  EXPECT_EQ(second.HandlerID(), 2);
  // Both open windows share one callback, so the count is 1 and not 2.
  EXPECT_EQ(platform::testing::LiveUPPCount(), 1);

  first.Close();
  EXPECT_EQ(Send(second, kEventWindowDragStarted), 0);  // the other window still hears
  second.Close();
  EXPECT_EQ(platform::testing::LiveUPPCount(), 0);
  EXPECT_EQ(platform::testing::LiveHandlerCount(), 0);

  // With all windows closed, ids restart at 1 and the shared callback is made again.
  EXPECT_EQ(fw::Single<Third>().HandlerID(), 1);
  EXPECT_EQ(platform::testing::LiveUPPCount(), 1);
}

TEST_F(WindowBase, OpeningSetsAsynchronousDragAndRecordsBeforeOpen) {
  auto& window = fw::Single<Probe>();
  // The attribute is already set when opening returns, and Open is the only hook that has run by
  // then.
  EXPECT_TRUE(platform::testing::WindowAttributes(window.Handle()) & kWindowAsyncDragAttribute);
  EXPECT_EQ(window.events, std::vector<std::string>{"Open"});
}

TEST_F(WindowBase, DragEventsAndMovedOnlyWhenThePlaceChanged) {
  auto& window = fw::Single<Probe>();
  window.events.clear();
  EXPECT_EQ(Send(window, kEventWindowDragStarted), 0);
  EXPECT_EQ(Send(window, kEventWindowDragCompleted), 0);
  EXPECT_EQ(window.events, (std::vector<std::string>{"MoveStarted", "MoveCompleted"}));

  // A drag by the window system: the platform reports its start and, once the
  // window has been still for a moment, its end.
  window.events.clear();
  // Moves the native window without a sent event; Await polls until at least three hooks have been
  // logged.
  window.Handle()->windowHandle()->setPosition(window.Handle()->pos() + QPoint(40, 30));
  EXPECT_TRUE(ui::Await([&] { return window.events.size() >= 3; }));
  EXPECT_EQ(window.events, (std::vector<std::string>{"MoveStarted", "MoveCompleted", "Moved"}));

  window.events.clear();
  // No Moved follows, because the place reached by the system drag has become the reference.
  Send(window, kEventWindowDragCompleted);  // the new place is now the reference
  EXPECT_EQ(window.events, std::vector<std::string>{"MoveCompleted"});
}

TEST_F(WindowBase, PlacingThroughLeftAndTopRaisesNothingAndBecomesTheReference) {
  auto& window = fw::Single<Probe>();
  window.events.clear();
  window.SetLeft(window.Left() + 50);
  window.SetTop(window.Top() + 20);
  ui::Settle();
  // Settle lets the queued window events run, so a Moved would have been logged before the drag
  // end if placing had raised one.
  Send(window, kEventWindowDragCompleted);
  EXPECT_EQ(window.events, std::vector<std::string>{"MoveCompleted"});
}

TEST_F(WindowBase, ResizeEventsAndUnknownKinds) {
  auto& window = fw::Single<Probe>();
  window.events.clear();
  EXPECT_EQ(Send(window, kEventWindowResizeStarted), 0);
  EXPECT_EQ(Send(window, kEventWindowResizeCompleted), 0);
  // 27 is not a kind the handler takes: the status says so and nothing is logged.
  EXPECT_EQ(Send(window, 27), eventNotHandledErr);
  EXPECT_EQ(window.events, (std::vector<std::string>{"ResizeStarted", "ResizeCompleted"}));
}

TEST_F(WindowBase, AnIdNoLongerRegisteredIsNotHandled) {
  auto& window = fw::Single<Probe>();
  // Passed as the user data, just as the real callback receives a window's id; adding 7 to the
  // only id in use gives an id no window holds.
  const void* staleId = reinterpret_cast<void*>(intptr_t(window.HandlerID() + 7));
  EventRef none = nullptr;
  EXPECT_EQ(AsyncDragWindow::HandleEvents(nullptr, none, const_cast<void*>(staleId)), eventNotHandledErr);
}

TEST_F(WindowBase, FailuresGoToTheDebugLog) {
  std::vector<QString> log;
  fw::testing::SetDebugLogSink([&](const QString& line) { log.push_back(line); });

  platform::testing::FailNextHandlerInstall(-50);
  auto& window = fw::Single<Probe>();
  // A failed install leaves id 0, and sent events are then not handled.
  EXPECT_EQ(window.HandlerID(), 0);
  EXPECT_EQ(window.events, std::vector<std::string>{"Open"});  // it still opens
  EXPECT_EQ(Send(window, kEventWindowDragStarted), eventNotHandledErr);

  const int top = window.Top();
  platform::testing::FailWindowBounds(true);
  // During the failure, Top keeps the last good value and a log line is written.
  EXPECT_EQ(window.Top(), top);  // what the last good query gave
  platform::testing::FailWindowBounds(false);
  fw::testing::SetDebugLogSink(nullptr);

  EXPECT_EQ(log, (std::vector<QString>{"AsyncDragWindow.InstallEventHandler Failed.",
                                       "AsyncDragWindow.GetGlobalRect Failed."}));
}

TEST_F(WindowBase, MetalWindowThatIsNotCompositeFailsToOpen) {
  // Built by hand instead of through fw::Single, so the throwing Build can be caught. The window
  // is closed afterwards because it never opened.
  auto* window = new Probe();
  window->metal = true;
  try {
    window->Build();
    FAIL() << "expected the metal-frame failure";
  } catch (const fw::Failure& failure) {
    EXPECT_STREQ(failure.what(), "AsyncDragWindows with metal frames must be composite.");
  }
  EXPECT_TRUE(window->events.empty());
  window->Close();
}

}  // namespace
