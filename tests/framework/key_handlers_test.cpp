// What a window's key handlers see: Return and Enter for the default button
// unless the focus uses them, and a held key told from a press, in the chord it
// was pressed with.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

#include "framework/base/Dialogs.h"
#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "framework/windows/Window.h"
#include "tests/support/RealDialogs.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// A window with a default button, whose own key handler lets every key through
// but the ones it is told to keep.
class DefaultWindow : public fw::Window {
 public:
  QStringList log;
  bool keepReturn = false;
  std::function<void()> onS;  // what the S key does, such as asking a question

 protected:
  void Layout() override { ApplyRecord({.title = "Default", .width = 360, .height = 200}); }
  void CreateControls() override {
    static const fw::ControlSpec controls[] = {
        {"fld_entry", Kind::EditField, 10, 10, 150, 24},
        {"fld_keeps", Kind::EditField, 10, 40, 150, 24},
        {"cbx_pick", Kind::ComboBox, 10, 70, 150, 24, {{"InitialValue", "One\nTwo"}}},
        {"lst_rows", Kind::ListBox, 10, 100, 150, 80, {{"InitialValue", "a\nb"}}},
        {"btn_ok", Kind::PushButton, 200, 10, 100, 24, {{"Caption", "OK"}, {"Default", true}}},
        {"btn_other", Kind::PushButton, 200, 40, 100, 24, {{"Caption", "Other"}}},
    };
    AddControls(controls);
    Get<fw::PushButton>("btn_ok").Action = [this] { log << "ok"; };
    Get<fw::PushButton>("btn_other").Action = [this] { log << "other"; };
    // The field keeps Return for itself, as the clock editor's fields do.
    Get<fw::EditField>("fld_keeps").KeyDown = [this](const QString& key) {
      log << "field:" + QString::number(key.at(0).unicode());
      return key == "\r";
    };
  }
  bool OnKeyDown(const QString& key) override {
    if (onS && key.compare("s", Qt::CaseInsensitive) == 0) onS();
    log << "window:" + QString::number(key.at(0).unicode()) + (fw::IsAutoRepeat() ? " (held)" : "") +
               (fw::CommandKey() ? " cmd" : "");
    return keepReturn && key == "\r";
  }
};

class DefaultButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &fw::Single<DefaultWindow>();
    ui::Settle();
  }
  void TearDown() override { ui::CloseAllWindows(); }
  void FocusOn(const QString& name) {
    if (name == "window")
      window->SetFocus();
    else
      ui::Click(window->Find(name));
  }
  DefaultWindow* window = nullptr;
};

TEST_F(DefaultButtonTest, ReturnAndEnterPressTheDefaultButtonUnlessTheFocusUsesThem) {
  struct Case {
    const char* focus;
    Qt::Key key;
    QStringList log;
  };
  const Case cases[] = {
      {"window", Qt::Key_Return, {"window:13", "ok"}},
      {"window", Qt::Key_Enter, {"window:13", "ok"}},
      {"fld_entry", Qt::Key_Return, {"ok"}},
      {"fld_entry", Qt::Key_Enter, {"ok"}},
      {"lst_rows", Qt::Key_Return, {"ok"}},
      {"cbx_pick", Qt::Key_Return, {"ok"}},
      {"fld_keeps", Qt::Key_Return, {"field:13"}},
      {"fld_keeps", Qt::Key_Enter, {"field:13"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.focus) + (c.key == Qt::Key_Enter ? " Enter" : " Return"));
    FocusOn(c.focus);
    window->log.clear();
    ui::Key(*window, c.key);
    EXPECT_EQ(window->log.join(" ").toStdString(), c.log.join(" ").toStdString());
  }
}

TEST_F(DefaultButtonTest, AReturnTheWindowKeepsOrHoldsDownPressesNothing) {
  window->SetFocus();
  window->keepReturn = true;
  QTest::keyPress(window->Content(), Qt::Key_Return);  // down, and kept
  window->keepReturn = false;
  QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
  QApplication::sendEvent(window->Content(), &held);
  QTest::keyRelease(window->Content(), Qt::Key_Return);
  window->Get<fw::PushButton>("btn_ok").SetEnabled(false);
  ui::Key(*window, Qt::Key_Return);
  EXPECT_EQ(window->log, QStringList({"window:13", "window:13 (held)", "window:13"}));
}

// However the window system gives a held key's repeats, marked or not, with or
// without releases between them, the handlers see one press and then repeats;
// two taps are two presses. A key pressed in a chord stays in it while held: its
// repeats read the modifiers it was pressed with, also once they came up and
// once the program lost the keyboard and got it back. A key held as a question
// blocked its window may have come up unseen meanwhile (Qt hands a blocked window
// no key event): its next press is a press. A key whose press the program did not
// see acts on nothing until it comes up.
TEST_F(DefaultButtonTest, KeyHandlersCanTellAHeldKeyFromAPress) {
  struct Event {
    QEvent::Type type;  // a key's press or release, the program losing the keyboard, a question blocking the window
    bool marked;
    quint64 time;
    Qt::Key key = Qt::Key_Space;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  };
  using enum QEvent::Type;
  struct Case {
    const char* name;
    std::vector<Event> events;
    QStringList log;
  };
  const QStringList held = {"window:32", "window:32 (held)", "window:32 (held)"};
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Case cases[] = {
      {"marked pairs", {{KeyPress, false, 100}, {KeyRelease, true, 350}, {KeyPress, true, 350},
                        {KeyRelease, true, 380}, {KeyPress, true, 380}, {KeyRelease, false, 390}}, held},
      {"unmarked pairs at one time", {{KeyPress, false, 100}, {KeyRelease, false, 350}, {KeyPress, false, 350},
                                      {KeyRelease, true, 380}, {KeyPress, true, 380}, {KeyRelease, false, 390}}, held},
      {"presses only, unmarked", {{KeyPress, false, 100}, {KeyPress, false, 350}, {KeyPress, false, 380},
                                  {KeyRelease, false, 390}}, held},
      {"two taps", {{KeyPress, false, 100}, {KeyRelease, false, 150}, {KeyPress, false, 300},
                    {KeyRelease, false, 350}}, {"window:32", "window:32"}},
      {"two taps without times", {{KeyPress, false, 0}, {KeyRelease, false, 0}, {KeyPress, false, 0},
                                  {KeyRelease, false, 0}}, {"window:32", "window:32"}},
      {"a chord whose modifier comes up first",
       {{KeyPress, false, 100, Qt::Key_Control}, {KeyPress, false, 110, Qt::Key_Up, ctrl},
        {KeyRelease, false, 400, Qt::Key_Control, ctrl}, {KeyRelease, true, 430, Qt::Key_Up},
        {KeyPress, true, 430, Qt::Key_Up}, {KeyRelease, false, 460, Qt::Key_Up}, {KeyPress, false, 460, Qt::Key_Up},
        {KeyRelease, false, 480, Qt::Key_Up}},
       {"window:30 cmd", "window:30 (held) cmd", "window:30 (held) cmd"}},
      {"another key pressed at the time one came up",
       {{KeyPress, false, 100, Qt::Key_Control}, {KeyPress, false, 110, Qt::Key_Up, ctrl},
        {KeyRelease, false, 290, Qt::Key_Control, ctrl}, {KeyRelease, false, 300, Qt::Key_Up},
        {KeyPress, false, 300}, {KeyRelease, false, 350}},
       {"window:30 cmd", "window:32"}},
      {"a key held while the program lost the keyboard",
       {{KeyPress, false, 100, Qt::Key_Up, ctrl}, {ApplicationDeactivate, false, 0, Qt::Key_Up},
        {KeyPress, false, 500, Qt::Key_Up}, {KeyRelease, false, 550, Qt::Key_Up}},
       {"window:30 cmd", "window:30"}},
      {"a key held while a question blocked the window",
       {{KeyPress, false, 100, Qt::Key_Up, ctrl}, {WindowBlocked, false, 0, Qt::Key_Up},
        {WindowUnblocked, false, 0, Qt::Key_Up}, {KeyPress, false, 500, Qt::Key_Up},
        {KeyRelease, false, 550, Qt::Key_Up}},
       {"window:30 cmd", "window:30"}},
      {"a chord held while the program lost the keyboard and let go of its modifier",
       {{KeyPress, false, 100, Qt::Key_Control}, {KeyPress, false, 110, Qt::Key_Up, ctrl},
        {ApplicationDeactivate, false, 0, Qt::Key_Up}, {KeyRelease, false, 600, Qt::Key_Up},
        {KeyPress, false, 600, Qt::Key_Up}, {KeyRelease, true, 630, Qt::Key_Up}, {KeyPress, true, 630, Qt::Key_Up},
        {KeyRelease, false, 650, Qt::Key_Up}},
       {"window:30 cmd", "window:30 (held) cmd", "window:30 (held) cmd"}},
      {"the same, its repeats marked",
       {{KeyPress, false, 100, Qt::Key_Control}, {KeyPress, false, 110, Qt::Key_Up, ctrl},
        {ApplicationDeactivate, false, 0, Qt::Key_Up}, {KeyRelease, true, 600, Qt::Key_Up},
        {KeyPress, true, 600, Qt::Key_Up}, {KeyRelease, false, 650, Qt::Key_Up}},
       {"window:30 cmd", "window:30 (held) cmd"}},
      {"a key pressed while another program had the keyboard",
       {{KeyRelease, false, 200, Qt::Key_Up}, {KeyPress, false, 200, Qt::Key_Up}, {KeyRelease, true, 230, Qt::Key_Up},
        {KeyPress, true, 230, Qt::Key_Up}, {KeyRelease, false, 250, Qt::Key_Up}},
       {}},
      {"the same, its repeats marked, then a tap",
       {{KeyRelease, true, 200}, {KeyPress, true, 200}, {KeyRelease, false, 250}, {KeyPress, false, 300},
        {KeyRelease, false, 350}},
       {"window:32"}},
  };
  window->SetFocus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->log.clear();
    for (const Event& e : c.events) {
      if (e.type != KeyPress && e.type != KeyRelease) {
        QEvent lost(e.type);
        QObject* to = e.type == ApplicationDeactivate ? static_cast<QObject*>(qApp) : window->Handle();
        QApplication::sendEvent(to, &lost);
      } else {
        QKeyEvent event(e.type, e.key, e.modifiers, e.key == Qt::Key_Space ? " " : "", e.marked);
        event.setTimestamp(e.time);
        QApplication::sendEvent(window->Content(), &event);
      }
      if (const int code = fw::keyboard::VirtualKeyOf(e.key); code >= 0) {
        EXPECT_EQ(fw::AsyncKeyDown(code), e.type == KeyPress || e.marked) << "down from press to release";
      }
    }
    EXPECT_EQ(window->log.join(" | ").toStdString(), c.log.join(" | ").toStdString());
    EXPECT_FALSE(fw::IsAutoRepeat()) << "only while the repeated key is handled";
  }
}

// A key that asks a question, tapped quickly: its release comes once the question
// blocks the window, and Qt hands it to no window then. Once the question is answered
// the key reads as up, so the next key is not read as part of its chord.
TEST_F(DefaultButtonTest, AKeyReleasedWhileItsQuestionBlocksTheWindowIsUpAfterwards) {
  QWindow* handle = window->Handle()->windowHandle();
  for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
    SCOPED_TRACE(answer == Qt::Key_Escape ? "Escape" : "Return");
    window->Handle()->activateWindow();
    ASSERT_TRUE(ui::AwaitActive(window->Handle()));
    window->SetFocus();
    window->onS = [&] {
      WhenModalOpens([&](QWidget* box) {
        QTest::keyRelease(handle, Qt::Key_S, Qt::ShiftModifier);  // through the window system, as X sends it
        KeyOnDialog(box, answer);
      });
      QMessageBox question;
      question.setText("Change sports?");
      question.exec();
    };
    QTest::keyPress(handle, Qt::Key_S, Qt::ShiftModifier);
    EXPECT_FALSE(fw::AsyncKeyDown(fw::vk::S));
  }
}

// A question answers only keys pressed while it is up: the Return that asked it, held
// down, answers nothing with its repeats however the window system gives them, and a
// key pressed while it is up answers it, its repeats too (Tab held moves on twice).
TEST_F(DefaultButtonTest, AKeyHeldIntoItsQuestionAnswersNothingAKeyPressedThenDoes) {
  const WithRealDialogs real;
  struct Case {
    const char* name;
    bool marked;  // the repeats marked as such by the window system
    Qt::Key answer;
    fw::AlertButton chosen;
  };
  const Case cases[] = {
      {"repeats marked, then Escape", true, Qt::Key_Escape, fw::AlertButton::Cancel},
      {"repeats unmarked, then Escape", false, Qt::Key_Escape, fw::AlertButton::Cancel},
      {"repeats marked, then Return let go and pressed again", true, Qt::Key_Return, fw::AlertButton::Action},
      {"repeats marked, then Tab pressed and held, then Return", true, Qt::Key_Tab, fw::AlertButton::Cancel},
  };
  QWindow* handle = window->Handle()->windowHandle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->Handle()->activateWindow();
    ASSERT_TRUE(ui::AwaitActive(window->Handle()));
    window->SetFocus();
    std::optional<fw::AlertButton> chosen;
    window->Get<fw::PushButton>("btn_ok").Action = [&] {
      chosen = fw::ShowAlert({.message = "Reset the statistics?",
                              .explanation = "",
                              .actionCaption = "No",
                              .alternateCaption = "Yes",
                              .alternateVisible = true,
                              .cancelVisible = true});
    };
    WhenModalOpens([&](QWidget* box) {
      const auto key = [&](QEvent::Type type, bool marked, quint64 time, Qt::Key which = Qt::Key_Return) {
        QKeyEvent event(type, which, Qt::NoModifier, which == Qt::Key_Return ? "\r" : "", marked);
        event.setTimestamp(time);
        QApplication::sendEvent(box->focusWidget() ? box->focusWidget() : box, &event);
      };
      for (const quint64 time : {600, 630, 660}) {  // as X repeats: a release and a press at one time
        key(QEvent::KeyRelease, c.marked, time);
        key(QEvent::KeyPress, c.marked, time);
      }
      EXPECT_TRUE(box->isVisible()) << "answered by the held key";
      key(QEvent::KeyRelease, false, 700);
      if (c.answer == Qt::Key_Tab) {
        key(QEvent::KeyPress, false, 800, Qt::Key_Tab);
        key(QEvent::KeyRelease, true, 830, Qt::Key_Tab);
        key(QEvent::KeyPress, true, 830, Qt::Key_Tab);
        key(QEvent::KeyRelease, false, 860, Qt::Key_Tab);
      }
      if (c.answer == Qt::Key_Return || c.answer == Qt::Key_Tab)
        key(QEvent::KeyPress, false, 900);
      else
        KeyOnDialog(box, c.answer);
    });
    QTest::keyPress(handle, Qt::Key_Return);
    EXPECT_EQ(chosen, c.chosen);
  }
}

// A key whose release reaches none of the program's windows, as the keyboard goes from
// one to another (a message closing under a quick tap): it reads as up in the next.
TEST_F(DefaultButtonTest, AKeyWhoseReleaseReachesNoWindowIsUpInTheNextWindow) {
  window->Handle()->activateWindow();
  ASSERT_TRUE(ui::AwaitActive(window->Handle()));
  QTest::keyPress(window->Handle()->windowHandle(), Qt::Key_D);
  ASSERT_TRUE(fw::AsyncKeyDown(fw::vk::D));
  QWidget next;
  next.show();
  next.activateWindow();
  ASSERT_TRUE(ui::AwaitActive(&next));
  EXPECT_FALSE(fw::AsyncKeyDown(fw::vk::D));
}

}  // namespace
