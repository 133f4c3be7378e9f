// A failure leaving any handler is caught at the event or timer boundary:
// reported in a message box and on standard error, and the program goes on.
#include <gtest/gtest.h>

#include <QTableView>
#include <QTest>
#include <stdexcept>

#include "framework/app/Application.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Guard.h"
#include "framework/base/Ticks.h"
#include "framework/controls/Controls.h"
#include "framework/database/WorkQueue.h"
#include "framework/windows/Window.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// Each control here is wired in CreateControls to a handler that fails. The timer is built with
// Mode 0, so it stays idle until a case sets its mode. btn_default is the button Return presses
// while the edit field has the focus.
const fw::ControlSpec kControls[] = {
    {"btn_break", Kind::PushButton, 10, 10, 100, 24, {{"Caption", "Break"}}},
    {"btn_lookup", Kind::PushButton, 10, 40, 100, 24, {{"Caption", "Look up"}}},
    {"fld_break", Kind::EditField, 10, 70, 100, 24},
    {"lst_break", Kind::ListBox, 120, 10, 100, 60, {{"InitialValue", "a\nb"}}},
    {"cnv_break", Kind::Canvas, 120, 80, 40, 40},
    {"arw_break", Kind::Arrow, 170, 80, 20, 20},
    {"btn_default", Kind::PushButton, 10, 100, 100, 24, {{"Caption", "OK"}, {"Default", true}}},
    {"tmr_break", Kind::Timer, 0, 0, 0, 0, {{"Period", 20}, {"Mode", 0}}},
};

// Every handler fails in its own way: framework exceptions, standard exceptions, a framework
// Failure, a thrown int that is no std::exception, and a lookup of a control that kControls does
// not hold. The cases expect each one reported by its message, or as "unknown failure" for the
// int.
class FailWindow : public fw::Window {
 protected:
  // The title appears in the expected text of the missing-control case, so changing it changes
  // that expectation.
  void Layout() override { ApplyRecord({.title = "Failures", .width = 240, .height = 130}); }
  void CreateControls() override {
    AddControls(kControls);
    Get<fw::PushButton>("btn_break").Action = [] { throw fw::RuntimeException("button broke"); };
    // lbl_nowhere is in no control table, so Get fails inside the handler with "No control named
    // lbl_nowhere on window Failures".
    Get<fw::PushButton>("btn_lookup").Action = [this] { Get<fw::Label>("lbl_nowhere").SetText("x"); };
    Get<fw::EditField>("fld_break").TextChange = [] { throw std::runtime_error("field broke"); };
    Get<fw::ListBox>("lst_break").Change = [] { throw std::out_of_range("list broke"); };
    Get<fw::Canvas>("cnv_break").MouseDown = [](int, int) -> bool { throw fw::Failure("canvas broke"); };
    // Throwing an int checks that the boundary also catches values that are no std::exception.
    Get<fw::Arrow>("arw_break").MouseDown = [](int, int) -> bool { throw 42; };
    Get<fw::Timer>("tmr_break").Action = [] { throw std::runtime_error("timer broke"); };
    Get<fw::PushButton>("btn_default").Action = [] { throw std::runtime_error("default broke"); };
  }
  // Fails for any key that reaches the window's own handler; the key-down case expects exactly one
  // message per press.
  bool OnKeyDown(const QString&) override { throw std::runtime_error("key broke"); }
};

// Adds a Tools menu with one item on Cmd+K whose handler fails; the menu-shortcut case presses
// Control+K and expects this handler's failure.
class BreakingApp : public fw::Application {
 public:
  BreakingApp() {
    auto menu = std::make_unique<fw::MenuItem>();
    menu->Name = "ToolsMenu";
    menu->Text = "&Tools";
    auto item = std::make_unique<fw::MenuItem>();
    item->Name = "ToolsBreak";
    item->Text = "Break";
    item->KeyboardShortcut = "Cmd+K";
    menu->Append(std::move(item));
    bar.Append(std::move(menu));
    // bar is a member, so the menu bar handed over by address lives as long as the application.
    SetMenuBar(&bar);
    AddMenuHandler("ToolsBreak", []() -> bool { throw std::runtime_error("menu broke"); });
  }
  fw::MenuBar bar;
};

void ClickRow(FailWindow& w, int row) {
  // The list box's widget is cast to QTableView, so the click lands on the centre of the row's
  // cell in its viewport.
  auto* table = static_cast<QTableView*>(w.Find("lst_break").widget());
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(table->model()->index(row, 0)).center());
}

struct Case {
  const char* boundary;
  // Each trigger runs twice per case, so it must be able to fail again on its second run.
  std::function<void(FailWindow&)> trigger;  // a real event, run twice
  QString failure;
};

// The list-selection trigger clicks whichever row is not selected, so that its second run still
// changes the selection and fires Change.
const Case kCases[] = {
    {"button click", [](FailWindow& w) { ui::Click(w.Find("btn_break")); }, "button broke"},
    {"missing control in a handler", [](FailWindow& w) { ui::Click(w.Find("btn_lookup")); },
     "No control named lbl_nowhere on window Failures"},
    {"typing", [](FailWindow& w) { ui::Type(w.Find("fld_break"), "x"); }, "field broke"},
    {"list selection", [](FailWindow& w) { ClickRow(w, w.Get<fw::ListBox>("lst_break").ListIndex() == 0 ? 1 : 0); },
     "list broke"},
    {"canvas mouse-down", [](FailWindow& w) { ui::Click(w.Find("cnv_break")); }, "canvas broke"},
    {"arrow mouse-down, not a std::exception", [](FailWindow& w) { ui::Click(w.Find("arw_break")); },
     "unknown failure"},
    {"window key-down",
     [](FailWindow& w) {
       // The focus goes to the window so that its own key-down handler gets the key, not a
       // control's.
       w.SetFocus();
       ui::Key(w, Qt::Key_Q);
     },
     "key broke"},
    {"Return pressing the default button",
     [](FailWindow& w) {
       // Clicking the field gives it the focus, so Return goes to the default button instead of
       // the window's key handler.
       ui::Click(w.Find("fld_break"));
       ui::Key(w, Qt::Key_Return);
     },
     "default broke"},
    {"timer",
     [](FailWindow& w) {
       auto& timer = w.Get<fw::Timer>("tmr_break");
       // Mode 1 arms the 20-tick timer once; the await below waits until it has fired and dropped
       // back to Mode 0.
       timer.SetMode(1);
       EXPECT_TRUE(ui::Await([&] { return timer.Mode() == 0; }));  // it fired
     },
     "timer broke"},
    {"menu shortcut",
     [](FailWindow& w) {
       w.SetFocus();
       ui::Key(w, Qt::Key_K, Qt::ControlModifier);
     },
     "menu broke"},
    {"answer of a database job",
     [](FailWindow&) {
       // The job itself succeeds and returns a Then whose body throws, so the failure comes from
       // the answer step; AwaitDatabase waits until it has run.
       fw::WorkQueue::Database().Post(
           [] { return fw::WorkQueue::Then([] { throw std::runtime_error("answer broke"); }); });
       ui::AwaitDatabase();
     },
     "answer broke"},
    {"database job, not a std::exception",
     [](FailWindow&) {
       // Here the job itself throws a non-std value, which is expected as "unknown failure".
       fw::WorkQueue::Database().Post([]() -> fw::WorkQueue::Then { throw 42; });
       ui::AwaitDatabase();
     },
     "unknown failure"},
};

TEST(Failures, AreReportedAtTheBoundaryAndTheProgramGoesOn) {
  BreakingApp app;
  QStringList logged;
  // The sink collects every debug line, so each case can check that exactly one "Unhandled
  // failure" line was logged.
  fw::testing::SetDebugLogSink([&](const QString& line) { logged << line; });
  int64_t now = 1000;
  // Ticks come from now, so the test decides how much time passes between repeats of a failure.
  fw::testing::SetTicksSource([&] { return now; });
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.boundary);
    ScriptedDialogs dialogs;
    logged.clear();
    // Single opens the window again for each case, because every case ends by closing all windows.
    FailWindow& window = fw::Single<FailWindow>();
    ui::Settle();

    ::testing::internal::CaptureStderr();
    c.trigger(window);
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    const QString message = "An unexpected problem occurred:\n" + c.failure;
    EXPECT_EQ(dialogs.messages(), QStringList({message}));
    EXPECT_EQ(logged, QStringList({"Unhandled failure: " + c.failure}));
    EXPECT_NE(stderrText.find(("Unhandled failure: " + c.failure).toStdString()), std::string::npos);

    // The window stays open and the same event is handled again; later on
    // the same failure is shown again.
    EXPECT_EQ(fw::IfOpen<FailWindow>(), &window);
    // The next test treats 60 ticks as a second, so 600 ticks is ten seconds, longer than the six
    // quiet seconds after which a failure counts as new and is shown again.
    now += 10 * 60;
    c.trigger(window);
    EXPECT_EQ(dialogs.messages(), QStringList({message, message}));
    ui::CloseAllWindows();
  }
  // The hooks are reset so later tests get the default log and clock.
  fw::testing::SetDebugLogSink(nullptr);
  fw::testing::SetTicksSource(nullptr);
}

TEST(Failures, AFailureThatRepeatsIsShownOnceAndThenCountedOnStandardError) {
  BreakingApp app;
  ScriptedDialogs dialogs;
  QStringList logged;
  fw::testing::SetDebugLogSink([&](const QString& line) { logged << line; });
  int64_t now = 1000;
  fw::testing::SetTicksSource([&] { return now; });
  FailWindow& window = fw::Single<FailWindow>();
  ui::Settle();

  // Five clicks one second apart: the first is shown, and the repeats are logged at counts 1, 2
  // and 4. The third repeat, count 3, is only counted, and no repeat opens a box.
  for (int i = 0; i < 5; ++i) {
    ui::Click(window.Find("btn_break"));
    now += 60;  // a second apart
  }
  // A failure from another handler is news, so it gets its own box even within the repeat window.
  ui::Type(window.Find("fld_break"), "x");  // another place: shown
  const QString button = "An unexpected problem occurred:\nbutton broke";
  EXPECT_EQ(dialogs.messages(), QStringList({button, "An unexpected problem occurred:\nfield broke"}));
  EXPECT_EQ(logged,
            QStringList({"Unhandled failure: button broke", "Unhandled failure repeated 1 times: button broke",
                         "Unhandled failure repeated 2 times: button broke",
                         "Unhandled failure repeated 4 times: button broke", "Unhandled failure: field broke"}));

  // 360 more ticks after the last step is six quiet seconds, so the next button failure opens a
  // second box.
  now += 6 * 60;  // quiet for six seconds: the next one is news again
  ui::Click(window.Find("btn_break"));
  EXPECT_EQ(dialogs.messages().count(button), 2);

  fw::testing::SetDebugLogSink(nullptr);
  fw::testing::SetTicksSource(nullptr);
  ui::CloseAllWindows();
}

TEST(Failures, ARepeatingTimerThatFailsStopsAtItsFirstFailure) {
  ScriptedDialogs dialogs;
  QStringList logged;
  fw::testing::SetDebugLogSink([&](const QString& line) { logged << line; });
  FailWindow& window = fw::Single<FailWindow>();
  auto& timer = window.Get<fw::Timer>("tmr_break");
  // Period 10 with Mode 2 makes the timer repeat; the await checks that the first failure set its
  // mode back to 0.
  timer.SetPeriod(10);
  timer.SetMode(2);
  EXPECT_TRUE(ui::Await([&] { return timer.Mode() == 0; }));
  // Fifty more ticks of settling would be five more firings if the timer had kept running.
  ui::Settle(50);  // five periods more
  EXPECT_EQ(dialogs.messages(), QStringList({"An unexpected problem occurred:\ntimer broke"}));
  EXPECT_EQ(timer.Mode(), 0);
  EXPECT_EQ(logged, QStringList({"Unhandled failure: timer broke", "Timer tmr_break stopped after a failure"}));
  fw::testing::SetDebugLogSink(nullptr);
  ui::CloseAllWindows();
}

// Records whether a message box was asked for while a window was painting.
class PaintWatch : public ScriptedDialogs {
 public:
  bool openedInPaint = false;
  void messageBox(const QString& text) override {
    // The flag is ORed in, so a later box asked for outside paint cannot clear a box seen during
    // paint.
    openedInPaint = openedInPaint || fw::Painting();
    ScriptedDialogs::messageBox(text);
  }
};

TEST(Failures, NoDialogOpensInsidePaint) {
  PaintWatch dialogs;
  QStringList logged;
  fw::testing::SetDebugLogSink([&](const QString& line) { logged << line; });
  FailWindow& window = fw::Single<FailWindow>();
  ui::Settle();
  auto& canvas = window.Get<fw::Canvas>("cnv_break");

  canvas.Paint = [](fw::Graphics&) { throw std::runtime_error("paint broke"); };
  // repaint paints at once, three times; the failure is logged on each paint, but only one box is
  // shown later, from the event loop.
  for (int i = 0; i < 3; ++i) canvas.widget()->repaint();
  EXPECT_EQ(logged.value(0), "Unhandled failure: paint broke") << "logged at once";
  EXPECT_TRUE(dialogs.messages().isEmpty()) << "the box waits for the event loop";
  ui::Settle();
  EXPECT_EQ(dialogs.messages(), QStringList({"An unexpected problem occurred:\npaint broke"})) << "once, not per paint";
  EXPECT_FALSE(dialogs.openedInPaint);

  // A handler's own message box waits as well; a dialog that must answer at once fails.
  dialogs.clear();
  // A plain message box asked for during paint also waits until the event loop runs.
  canvas.Paint = [](fw::Graphics&) { fw::MsgBox("Picture missing"); };
  canvas.widget()->repaint();
  EXPECT_TRUE(dialogs.messages().isEmpty());
  ui::Settle();
  EXPECT_EQ(dialogs.messages().value(0), "Picture missing");
  // An alert must return the chosen button at once, so during paint it fails instead of opening;
  // that failure is what the final message reports.
  canvas.Paint = [](fw::Graphics&) {
    fw::AlertSpec alert;
    alert.message = "Sure?";
    fw::ShowAlert(alert);
  };
  canvas.widget()->repaint();
  // Paint is cleared before settling, so that later paints do not fail again.
  canvas.Paint = nullptr;
  ui::Settle();
  EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::Alert), 0);
  EXPECT_TRUE(dialogs.messages().last().contains("cannot open while a window paints"));
  EXPECT_FALSE(dialogs.openedInPaint);

  fw::testing::SetDebugLogSink(nullptr);
  ui::CloseAllWindows();
}

// Opened from a button: the failing opening is reported where the click came in.
class FailingOpen : public fw::Window {
 protected:
  // The failure is thrown while the window is being opened, inside the button's handler.
  void OnOpen() override { throw std::runtime_error("open broke"); }
};

class OpenerWindow : public fw::Window {
 protected:
  void CreateControls() override {
    static const fw::ControlSpec controls[] = {{"btn_open", Kind::PushButton, 10, 10, 100, 24, {{"Caption", "Open"}}}};
    AddControls(controls);
    // Single opens FailingOpen on the first click; on the second it finds the open window, so
    // OnOpen does not run again and no second box appears.
    Get<fw::PushButton>("btn_open").Action = [] { fw::Single<FailingOpen>(); };
  }
};

TEST(Failures, AWindowWhoseOpeningFailsIsStillShown) {
  ScriptedDialogs dialogs;
  fw::testing::SetDebugLogSink([](const QString&) {});
  OpenerWindow& opener = fw::Single<OpenerWindow>();
  ui::Click(opener.Find("btn_open"));
  EXPECT_EQ(dialogs.messages(), QStringList({"An unexpected problem occurred:\nopen broke"}));
  FailingOpen* opened = fw::IfOpen<FailingOpen>();
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->Visible()) << "not left open but unseen, where no accessor would ever show it";
  ui::Click(opener.Find("btn_open"));
  EXPECT_EQ(dialogs.messages().size(), 1) << "the next lookup finds the open window";
  fw::testing::SetDebugLogSink(nullptr);
  ui::CloseAllWindows();
}

TEST(Failures, AFailingCloseHandlerStillClosesTheWindow) {
  struct Failing : fw::Window {
    // The failure leaves OnClose, yet the window is still destroyed: the weak pointer empties and
    // no windows are counted.
    void OnClose() override { throw std::runtime_error("close broke"); }
  };
  ScriptedDialogs dialogs;
  fw::testing::SetDebugLogSink([](const QString&) {});
  Failing& window = fw::Single<Failing>();
  const fw::WeakWindow weak(&window);
  // Closing the handle goes through the window system, the path of the close box, rather than a
  // framework call.
  window.Handle()->close();  // the close box: a window-system event
  EXPECT_EQ(dialogs.messages(), QStringList({"An unexpected problem occurred:\nclose broke"}));
  EXPECT_FALSE(weak);
  EXPECT_EQ(fw::WindowCount(), 0);
  fw::testing::SetDebugLogSink(nullptr);
  // Settling lets any deferred work from the close run before the next test.
  ui::Settle();
}

}  // namespace
