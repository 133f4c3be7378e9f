/*
 * Checks the window-event layer that the program uses to learn of drags and resizes. Handlers
 * installed on a window's target receive events sent to that window or events made from an
 * operator's gestures, and they can pass an event on to older handlers. The fixture shows one
 * window in SetUp, and every handler made through install is recorded there. TearDown removes
 * those handlers, disposes the shared callback handle and expects both live counts back at zero. A
 * handler or handle made any other way must therefore be released by its own test.
 */
#include "platform/WindowEvents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "tests/support/Ui.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

using platform::testing::SendWindowEvent;

// The defaulted == lets a vector of deliveries be compared in order against an expected list, with
// class and kind both counted.
struct Delivery {
  uint32_t eventClass;
  uint32_t eventKind;
  bool operator==(const Delivery&) const = default;
};

// A handler's memory of what reached it, and when by its clock (once started);
// its answer is what the handler returns.
struct Recorder {
  std::vector<Delivery> seen;
  std::vector<qint64> seenAtMs;
  QElapsedTimer clock;
  OSStatus answer = noErr;
};

// The time is -1 while the recorder's clock was never started. Returning the recorder's answer
// lets a test choose between taking the event (noErr) and passing it on (eventNotHandledErr).
OSStatus recordEvent(EventHandlerCallRef, EventRef event, void* userData) {
  auto& recorder = *static_cast<Recorder*>(userData);
  recorder.seen.push_back({GetEventClass(event), GetEventKind(event)});
  recorder.seenAtMs.push_back(recorder.clock.isValid() ? recorder.clock.elapsed() : -1);
  return recorder.answer;
}

// Delivers what the window system has queued, but runs no timer: a gesture's
// quiet time cannot run out here, however long the machine takes.
void deliverWithoutTimers() { QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers); }

// The order matters: install passes a count that takes a prefix of this list, so a count of 2
// means the two drag kinds only.
constexpr EventTypeSpec windowGestures[] = {
    {kEventClassWindow, kEventWindowDragStarted},
    {kEventClassWindow, kEventWindowDragCompleted},
    {kEventClassWindow, kEventWindowResizeStarted},
    {kEventClassWindow, kEventWindowResizeCompleted},
};

Delivery windowEvent(uint32_t kind) { return {kEventClassWindow, kind}; }

class WindowEventsTest : public ::testing::Test {
 protected:
  // The callback handle exists before any install. The geometry 100,120 with size 300x200 is what
  // the bounds and gesture tests start from, and waiting for exposure makes the window real for
  // the window system.
  void SetUp() override {
    upp = NewEventHandlerUPP(recordEvent);
    window.setGeometry(100, 120, 300, 200);
    window.show();
    ASSERT_TRUE(ui::AwaitExposed(&window));
  }

  // Handlers go before the callback handle they use. Removing one that a test already removed
  // fails harmlessly.
  void TearDown() override {
    for (EventHandlerRef handler : installed) RemoveEventHandler(handler);
    DisposeEventHandlerUPP(upp);
    EXPECT_EQ(platform::testing::LiveHandlerCount(), 0);
    EXPECT_EQ(platform::testing::LiveUPPCount(), 0);
  }

  // The handler is recorded whatever the install answered, so TearDown sees every attempt.
  EventHandlerRef install(QWidget& target, Recorder& recorder, uint32_t typeCount = 4) {
    EventHandlerRef handler = nullptr;
    EXPECT_EQ(InstallEventHandler(GetWindowEventTarget(&target), upp, typeCount, windowGestures, &recorder, &handler),
              noErr);
    installed.push_back(handler);
    return handler;
  }

  EventHandlerUPP upp = nullptr;
  QWidget window;
  std::vector<EventHandlerRef> installed;
};

TEST_F(WindowEventsTest, ASentEventReachesOnlyTheHandlersOfItsWindowWithTheirUserData) {
  QWidget other;
  Recorder onWindow, onOther;
  install(window, onWindow);
  install(other, onOther);
  EXPECT_EQ(GetWindowEventTarget(&window), GetWindowEventTarget(&window));
  EXPECT_NE(GetWindowEventTarget(&window), GetWindowEventTarget(&other));

  for (const EventTypeSpec& type : windowGestures)
    EXPECT_EQ(SendWindowEvent(&window, type.eventClass, type.eventKind), noErr);

  // Deliveries arrive in send order, and this list holds them as kinds 30, 31, 28 and 29.
  EXPECT_EQ(onWindow.seen, (std::vector<Delivery>{windowEvent(30), windowEvent(31), windowEvent(28), windowEvent(29)}));
  EXPECT_TRUE(onOther.seen.empty());
}

// The newer handler declines its drag, so the drag falls to the older one and each records it
// once.
TEST_F(WindowEventsTest, AnEventNoHandlerTakesFallsThroughToOlderHandlersAndComesBackNotHandled) {
  Recorder older, newer;
  newer.answer = eventNotHandledErr;
  install(window, older);
  install(window, newer, 2);  // drags only

  EXPECT_EQ(SendWindowEvent(&window, kEventClassWindow, kEventWindowDragStarted), noErr);
  EXPECT_EQ(newer.seen.size(), 1u);
  EXPECT_EQ(older.seen.size(), 1u);

  older.answer = eventNotHandledErr;
  // Only the older handler takes resizes, and it now declines too, so nothing handles the event.
  EXPECT_EQ(SendWindowEvent(&window, kEventClassWindow, kEventWindowResizeStarted), eventNotHandledErr);
  // Neither handler registered kind 27 or the 'keyb' class. Neither records them, which leaves the
  // older handler with the drag and the resize only.
  EXPECT_EQ(SendWindowEvent(&window, kEventClassWindow, 27), eventNotHandledErr);
  EXPECT_EQ(SendWindowEvent(&window, 0x6B657962 /* 'keyb' */, kEventWindowDragStarted), eventNotHandledErr);
  EXPECT_EQ(newer.seen.size(), 1u);
  EXPECT_EQ(older.seen, (std::vector<Delivery>{windowEvent(30), windowEvent(28)}));

  QWidget withoutHandlers;
  EXPECT_EQ(SendWindowEvent(&withoutHandlers, kEventClassWindow, kEventWindowDragStarted), eventNotHandledErr);
}

TEST_F(WindowEventsTest, ARemovedHandlerGetsNothingAndRemovingAgainIsHarmless) {
  Recorder recorder;
  const EventHandlerRef handler = install(window, recorder);
  EXPECT_EQ(platform::testing::LiveHandlerCount(), 1);

  EXPECT_EQ(RemoveEventHandler(handler), noErr);
  EXPECT_EQ(platform::testing::LiveHandlerCount(), 0);
  EXPECT_EQ(SendWindowEvent(&window, kEventClassWindow, kEventWindowDragStarted), eventNotHandledErr);
  EXPECT_TRUE(recorder.seen.empty());
  EXPECT_NE(RemoveEventHandler(handler), noErr);
  EXPECT_NE(RemoveEventHandler(nullptr), noErr);
}

TEST_F(WindowEventsTest, CallbackHandlesAreCountedUntilDisposed) {
  EXPECT_EQ(platform::testing::LiveUPPCount(), 1);
  const EventHandlerUPP second = NewEventHandlerUPP(recordEvent);
  EXPECT_EQ(platform::testing::LiveUPPCount(), 2);
  DisposeEventHandlerUPP(second);
  EXPECT_EQ(platform::testing::LiveUPPCount(), 1);
}

// The handle is preset to a non-null value to show that a refused install clears it.
TEST_F(WindowEventsTest, ARefusedInstallAnswersTheStatusAndInstallsNothing) {
  constexpr OSStatus refusal = -108;
  platform::testing::FailNextHandlerInstall(refusal);
  Recorder refused;
  // Any non-null value will do; the recorder's address is used only because it is at hand.
  EventHandlerRef handler = reinterpret_cast<EventHandlerRef>(&refused);
  EXPECT_EQ(InstallEventHandler(GetWindowEventTarget(&window), upp, 4, windowGestures, &refused, &handler), refusal);
  EXPECT_EQ(handler, nullptr);
  EXPECT_EQ(platform::testing::LiveHandlerCount(), 0);
  EXPECT_EQ(SendWindowEvent(&window, kEventClassWindow, kEventWindowDragStarted), eventNotHandledErr);

  Recorder next;
  install(window, next);
  EXPECT_EQ(SendWindowEvent(&window, kEventClassWindow, kEventWindowDragStarted), noErr);
  EXPECT_TRUE(refused.seen.empty());
}

// One step of an operator's drag or resize, made through the window system.
struct Gesture {
  const char* name;
  std::function<void(QWindow&, int step)> step;
  uint32_t startedKind;
  uint32_t completedKind;
};

// Step n moves the window to 100+10n,120+5n or sizes it to 300+10n by 200+5n. Step 1 already
// differs from the SetUp geometry, so the first step starts a gesture.
const Gesture operatorGestures[] = {
    {"drag", [](QWindow& w, int step) { w.setPosition(100 + 10 * step, 120 + 5 * step); }, kEventWindowDragStarted,
     kEventWindowDragCompleted},
    {"resize", [](QWindow& w, int step) { w.resize(300 + 10 * step, 200 + 5 * step); }, kEventWindowResizeStarted,
     kEventWindowResizeCompleted},
};

// The clock restarts at each step, so the completion time is measured from the last step. Running
// no timers between steps keeps the quiet period from ending early, so only the start can show.
TEST_F(WindowEventsTest, AnOperatorGestureStartsAtItsFirstStepAndCompletesOnceTheWindowIsStill) {
  for (const Gesture& gesture : operatorGestures) {
    SCOPED_TRACE(gesture.name);
    Recorder recorder;
    install(window, recorder);
    for (int step = 1; step <= 4; ++step) {
      recorder.clock.start();
      gesture.step(*window.windowHandle(), step);
      deliverWithoutTimers();
      EXPECT_EQ(recorder.seen, std::vector<Delivery>{windowEvent(gesture.startedKind)}) << "step " << step;
    }
    EXPECT_TRUE(ui::Await([&] { return recorder.seen.size() >= 2; }));
    EXPECT_EQ(recorder.seen,
              (std::vector<Delivery>{windowEvent(gesture.startedKind), windowEvent(gesture.completedKind)}));
    EXPECT_GE(recorder.seenAtMs.back(), 230) << "completed only after a quarter second still";
    // Only this gesture's handler is removed, so the next gesture's recorder is the only one
    // listening.
    RemoveEventHandler(installed.back());
  }
}

// The 400 ms wait outlasts the quarter-second quiet time, so a completion would have arrived had
// these moves counted as a gesture.
TEST_F(WindowEventsTest, MovesAndResizesByTheProgramDeliverNothing) {
  Recorder recorder;
  install(window, recorder);
  window.move(200, 220);
  window.resize(320, 240);
  window.setGeometry(50, 60, 310, 210);
  QTest::qWait(400);
  EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(WindowEventsTest, AHandlerWhoseWindowIsDestroyedIsNotCalledAgain) {
  auto doomed = std::make_unique<QWidget>();
  doomed->show();
  ASSERT_TRUE(ui::AwaitExposed(doomed.get()));
  Recorder recorder;
  const EventHandlerRef handler = install(*doomed, recorder);
  doomed->windowHandle()->setPosition(40, 40);
  deliverWithoutTimers();
  ASSERT_EQ(recorder.seen, std::vector<Delivery>{windowEvent(kEventWindowDragStarted)});

  // Destroying the window ends its deliveries, yet the handler stays live until it is removed.
  // Removing it therefore still answers noErr.
  doomed.reset();
  QTest::qWait(400);
  EXPECT_EQ(recorder.seen.size(), 1u);
  EXPECT_EQ(RemoveEventHandler(handler), noErr);
}

TEST_F(WindowEventsTest, BoundsAreTheContentAreaInScreenCoordinatesAndFollowADrag) {
  Rect bounds{};
  ASSERT_EQ(GetWindowBounds(&window, kWindowGlobalPortRgn, &bounds), noErr);
  // The content area is 300x200 at 100,120, so bottom is 120+200=320 and right is 100+300=400.
  EXPECT_EQ((std::vector<int>{bounds.top, bounds.left, bounds.bottom, bounds.right}),
            (std::vector<int>{120, 100, 320, 400}));

  window.windowHandle()->setPosition(30, 40);
  QTest::qWait(50);
  ASSERT_EQ(GetWindowBounds(&window, kWindowGlobalPortRgn, &bounds), noErr);
  EXPECT_EQ((std::vector<int>{bounds.top, bounds.left, bounds.bottom, bounds.right}),
            (std::vector<int>{40, 30, 240, 330}));
}

// Failure comes three ways: a forced failure, region code 33 and a null window. None of them
// writes the rect, which still holds 1,2,3,4 until the final good query.
TEST_F(WindowEventsTest, ABoundsQueryThatFailsReportsItAndLeavesTheRectAlone) {
  const Rect untouched{1, 2, 3, 4};
  Rect bounds = untouched;
  platform::testing::FailWindowBounds(true);
  EXPECT_NE(GetWindowBounds(&window, kWindowGlobalPortRgn, &bounds), noErr);
  platform::testing::FailWindowBounds(false);
  EXPECT_NE(GetWindowBounds(&window, 33, &bounds), noErr);
  EXPECT_NE(GetWindowBounds(nullptr, kWindowGlobalPortRgn, &bounds), noErr);
  EXPECT_EQ((std::vector<int>{bounds.top, bounds.left, bounds.bottom, bounds.right}), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(GetWindowBounds(&window, kWindowGlobalPortRgn, &bounds), noErr);
}

TEST_F(WindowEventsTest, AttributesAreRecordedPerWindow) {
  QWidget other;
  constexpr uint32_t otherAttribute = 1u << 4;
  EXPECT_EQ(platform::testing::WindowAttributes(&window), 0u);

  // The second argument sets attributes and the third clears them. Setting async drag alone gives
  // 0x800000.
  EXPECT_EQ(ChangeWindowAttributes(&window, kWindowAsyncDragAttribute, 0), noErr);
  EXPECT_EQ(platform::testing::WindowAttributes(&window), 0x800000u);
  // Setting 1<<4 while clearing async drag leaves only 16. The other window was never changed, so
  // it stays at 0.
  EXPECT_EQ(ChangeWindowAttributes(&window, otherAttribute, kWindowAsyncDragAttribute), noErr);
  EXPECT_EQ(platform::testing::WindowAttributes(&window), otherAttribute);
  EXPECT_EQ(platform::testing::WindowAttributes(&other), 0u);
}

}  // namespace
