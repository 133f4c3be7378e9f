// Keyboard focus, who a typed key belongs to, and the physical key state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTabBar>
#include <QTest>
#include <tuple>

#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// Each spec places its control apart from the others, so a click lands on one control only. The
// point (340, 5) that ClickOn uses for "background" lies outside all of them. The tab panel is
// given two tabs so that ClickOn can click the second one.
const fw::ControlSpec kControls[] = {
    {"fld_entry", Kind::EditField, 10, 10, 150, 24},
    {"cbx_pick", Kind::ComboBox, 10, 40, 150, 24, {{"InitialValue", "One\nTwo"}}},
    {"lst_rows", Kind::ListBox, 10, 70, 150, 80, {{"InitialValue", "a\nb\nc"}}},
    {"btn_push", Kind::PushButton, 200, 10, 100, 24, {{"Caption", "Push"}}},
    {"bev_bevel", Kind::BevelButton, 200, 40, 100, 24, {{"Caption", "Bevel"}}},
    {"rad_radio", Kind::RadioButton, 200, 70, 100, 20, {{"Caption", "Radio"}}},
    {"chk_check", Kind::CheckBox, 200, 95, 100, 20, {{"Caption", "Check"}}},
    {"pop_list", Kind::PopupMenu, 200, 120, 100, 24, {{"InitialValue", "X\nY"}}},
    {"arw_right", Kind::Arrow, 200, 150, 20, 20},
    {"ud_arrows", Kind::UpDownArrows, 230, 150, 16, 24},
    {"cnv_draw", Kind::Canvas, 260, 150, 40, 40},
    {"ovl_shape", Kind::Oval, 310, 150, 40, 40},
    {"tab_panel", Kind::TabPanel, 10, 200, 290, 80, {{"Tabs", QStringList{"First", "Second"}}}},
};

// Keeps the keys that reach the window's own handler apart from those that reach the three
// controls given KeyDown handlers, so a test can tell who a key went to.
class KeyWindow : public fw::Window {
 public:
  // Every key that reached OnKeyDown, in order.
  QStringList windowKeys;
  // Entries of the form "name:key" from the control handlers, in order.
  QStringList controlKeys;

 protected:
  void Layout() override { ApplyRecord({.title = "Keys", .width = 360, .height = 290}); }
  void CreateControls() override {
    AddControls(kControls);
    // Only these three controls get a handler, so lst_rows adds nothing to controlKeys.
    Get<fw::EditField>("fld_entry").KeyDown = [this](const QString& key) { return Saw("fld_entry", key); };
    Get<fw::ComboBox>("cbx_pick").KeyDown = [this](const QString& key) { return Saw("cbx_pick", key); };
    Get<fw::PopupMenu>("pop_list").KeyDown = [this](const QString& key) { return Saw("pop_list", key); };
  }
  // Returns true, so the window takes every key that reaches it as handled.
  bool OnKeyDown(const QString& key) override {
    windowKeys << key;
    return true;
  }

 private:
  // Returns false, so the control goes on to process the key itself; this is why
  // AKeyTypedIntoTheFocusedControlBelongsToIt finds "q" typed into the field and the combo box.
  bool Saw(const char* name, const QString& key) {
    controlKeys << QString(name) + ":" + key;
    return false;
  }
};

// The control that holds the keyboard focus, "window" for the window itself.
QString FocusOwner(const KeyWindow& window) {
  // With no focus widget the answer is "nothing", and the window's content counts as "window".
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return "nothing";
  if (focus == window.Content()) return "window";
  // Matches ancestors too, so focus on a control's inner widget (such as a combo box's editor) is
  // reported under the control's name.
  for (const auto& control : window.Controls())
    if (control->widget() && (control->widget() == focus || control->widget()->isAncestorOf(focus)))
      return control->Name();
  // The class name of an unknown focus widget makes a failed assertion show what took the focus.
  return focus->metaObject()->className();
}

// A real key, sent where the system sends it: to the widget with the focus.
void Press(const KeyWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ui::Key(window, key, modifiers);
}

class KeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = &fw::Single<KeyWindow>();
    ui::Settle();
  }
  void TearDown() override { ui::CloseAllWindows(); }

  void ClickOn(const char* name) {
    if (QString(name) == "background") {
      // The point lies outside every control in kControls.
      QTest::mouseClick(window->Content(), Qt::LeftButton, Qt::NoModifier, QPoint(340, 5));
      return;
    }
    fw::Control& control = window->Find(name);
    if (control.kind() == Kind::TabPanel) {
      auto* bar = control.widget()->findChild<QTabBar*>();
      // Clicks the centre of the second tab in the bar, not the centre of the panel, so that the
      // click really hits a tab.
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
      return;
    }
    ui::Click(control);
    // Closes the list the click opened, so the popup does not take the keys and clicks of the
    // steps that follow.
    if (control.kind() == Kind::PopupMenu) static_cast<QComboBox*>(control.widget())->hidePopup();
  }

  KeyWindow* window = nullptr;
};

TEST_F(KeysTest, OnlyEntryFieldsComboBoxesAndListsTakeTheFocusByClick) {
  const std::pair<const char*, bool> cases[] = {
      {"fld_entry", true},  {"cbx_pick", true},   {"lst_rows", true},   {"btn_push", false},   {"bev_bevel", false},
      {"rad_radio", false}, {"chk_check", false}, {"pop_list", false},  {"arw_right", false},  {"ud_arrows", false},
      {"cnv_draw", false},  {"ovl_shape", false}, {"tab_panel", false}, {"background", false},
  };
  for (const auto& [name, takes] : cases) {
    SCOPED_TRACE(name);
    // The starting control must already take the focus and must differ from the target. That is
    // why fld_entry starts from cbx_pick.
    const char* before = QString(name) == "fld_entry" ? "cbx_pick" : "fld_entry";
    ClickOn(before);
    // Checks the starting point first, so a failure here is not confused with the case under test.
    ASSERT_EQ(FocusOwner(*window).toStdString(), before);
    ClickOn(name);
    // A control that does not take the focus must leave it with the starting control.
    EXPECT_EQ(FocusOwner(*window).toStdString(), takes ? name : before);
  }
}

TEST_F(KeysTest, TabMovesOnlyAmongEntryFieldsComboBoxesAndLists) {
  ClickOn("fld_entry");
  QStringList owners;
  // Six presses go twice round the three focusable controls. Starting from fld_entry, the first
  // press moves to cbx_pick.
  for (int i = 0; i < 6; ++i) {
    Press(*window, Qt::Key_Tab);
    owners << FocusOwner(*window);
  }
  EXPECT_EQ(owners.join(" ").toStdString(), "cbx_pick lst_rows fld_entry cbx_pick lst_rows fld_entry");
  // Tabbing into the list must not select a row, so ListIndex stays at -1.
  EXPECT_EQ(window->Get<fw::ListBox>("lst_rows").ListIndex(), -1) << "passing through a list selects nothing";
}

TEST_F(KeysTest, AKeyTypedIntoTheFocusedControlBelongsToIt) {
  // A letter, an arrow, escape and a function key. The function key reaches a handler as an empty
  // string, which is the last entry expected below.
  const Qt::Key keys[] = {Qt::Key_Q, Qt::Key_Up, Qt::Key_Escape, Qt::Key_F5};
  for (const char* name : {"fld_entry", "cbx_pick", "lst_rows"}) {
    SCOPED_TRACE(name);
    ClickOn(name);
    window->windowKeys.clear();
    window->controlKeys.clear();
    for (Qt::Key key : keys) Press(*window, key);
    EXPECT_EQ(window->windowKeys.join(",").toStdString(), "") << "the window's handler sees none of them";
    // The list has no KeyDown handler, so for it only the window's list is checked.
    if (QString(name) != "lst_rows") {
      const QString n(name);
      const QStringList expected = {n + ":q", n + ":" + QChar(30), n + ":" + QChar(27), n + ":"};
      EXPECT_EQ(window->controlKeys.join(",").toStdString(), expected.join(",").toStdString());
    }
  }
  // Only "q" changes the text, because Saw returns false and lets the control handle the key.
  EXPECT_EQ(window->Get<fw::EditField>("fld_entry").Text(), "q");
  EXPECT_EQ(window->Get<fw::ComboBox>("cbx_pick").Text(), "q");
}

TEST_F(KeysTest, TheWindowSeesKeysWhileNoControlHasTheFocus) {
  // Puts the focus on the window itself. The button and canvas clicks that follow leave it there,
  // so all three keys reach OnKeyDown.
  window->SetFocus();
  Press(*window, Qt::Key_Q);
  ClickOn("btn_push");  // buttons and canvases leave the focus where it was
  Press(*window, Qt::Key_Left);
  ClickOn("cnv_draw");
  Press(*window, Qt::Key_Escape);
  EXPECT_EQ(window->windowKeys, QStringList({"q", QString(QChar(28)), QString(QChar(27))}));
  EXPECT_TRUE(window->controlKeys.isEmpty());
  // With the window holding the focus, the field received no text.
  EXPECT_EQ(window->Get<fw::EditField>("fld_entry").Text(), "");
}

TEST_F(KeysTest, HandlersSeeLettersUnderCommandAndControlCharactersUnderControl) {
  // With Ctrl the handler still sees the letter, and with Shift added the letter is uppercase.
  // With Alt the handler sees a control character instead.
  const std::tuple<Qt::Key, Qt::KeyboardModifiers, QString> cases[] = {
      {Qt::Key_S, Qt::NoModifier, "s"},
      {Qt::Key_S, Qt::ControlModifier, "s"},
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "S"},
      {Qt::Key_S, Qt::AltModifier, QString(QChar(19))},
      {Qt::Key_Control, Qt::NoModifier, "(none)"},  // a modifier on its own is no typed key
      {Qt::Key_Shift, Qt::NoModifier, "(none)"},
      {Qt::Key_Alt, Qt::NoModifier, "(none)"},
  };
  for (const char* where : {"window", "fld_entry"}) {
    SCOPED_TRACE(where);
    // The window case and the field case each start by giving the focus to their target.
    if (QString(where) == "window")
      window->SetFocus();
    else
      ClickOn(where);
    for (const auto& [key, modifiers, seen] : cases) {
      window->windowKeys.clear();
      window->controlKeys.clear();
      Press(*window, key, modifiers);
      // Picks the list the key should land in, and the prefix Saw would add for the field.
      const QStringList& keys = QString(where) == "window" ? window->windowKeys : window->controlKeys;
      const QString prefix = QString(where) == "window" ? "" : "fld_entry:";
      EXPECT_EQ(keys.join(",").toStdString(), seen == "(none)" ? "" : (prefix + seen).toStdString()) << key;
    }
  }
}

TEST_F(KeysTest, PhysicalKeyStateIsReadByVirtualKeyCode) {
  // Each Qt key paired with the code that AsyncKeyDown is asked about.
  const std::pair<Qt::Key, int> cases[] = {
      {Qt::Key_Space, 49}, {Qt::Key_F, 3},          {Qt::Key_S, 1},       {Qt::Key_D, 2},
      {Qt::Key_C, 8},      {Qt::Key_Left, 123},     {Qt::Key_Right, 124}, {Qt::Key_Down, 125},
      {Qt::Key_Up, 126},   {Qt::Key_Backspace, 51}, {Qt::Key_Tab, 48},    {Qt::Key_Return, 36},
  };
  window->SetFocus();
  for (const auto& [key, code] : cases) {
    SCOPED_TRACE(code);
    // No key may still be down from an earlier case.
    EXPECT_FALSE(fw::AsyncKeyDown(code));
    QTest::keyPress(window->Content(), key);
    EXPECT_TRUE(fw::AsyncKeyDown(code));
    // Pressing one key must not report any other code as down.
    for (const auto& [other, otherCode] : cases)
      if (otherCode != code) {
        EXPECT_FALSE(fw::AsyncKeyDown(otherCode)) << otherCode;
      }
    // Sends the release to whatever widget holds the focus after the press, where a real release
    // would go.
    QTest::keyRelease(QApplication::focusWidget(), key);
    EXPECT_FALSE(fw::AsyncKeyDown(code));
  }
}

TEST_F(KeysTest, CtrlIsTheCommandKeyAndAltTheControlKey) {
  // The key pressed, the modifier flag it sets while held, and which of CommandKey, ShiftKey and
  // ControlKey should then report true.
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifier modifier;
    bool command, shift, control;
  };
  const Case cases[] = {
      {Qt::Key_Control, Qt::ControlModifier, true, false, false},
      {Qt::Key_Shift, Qt::ShiftModifier, false, true, false},
      {Qt::Key_Alt, Qt::AltModifier, false, false, true},
  };
  window->SetFocus();
  // As the window system reports them: a modifier key's own events carry the
  // state from before them.
  auto send = [this](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Builds the event directly, so the modifiers it carries are exactly those given.
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(window->Content(), &event);
  };
  auto expectHeld = [](const Case& c) {
    EXPECT_EQ(fw::CommandKey(), c.command);
    EXPECT_EQ(fw::ShiftKey(), c.shift);
    EXPECT_EQ(fw::ControlKey(), c.control);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The press carries no modifier, yet the key must already count as held. So the state has to
    // come from the key itself, not only from the event's modifier flags.
    send(QEvent::KeyPress, c.key, Qt::NoModifier);
    expectHeld(c);
    send(QEvent::KeyPress, Qt::Key_Z, c.modifier);
    send(QEvent::KeyRelease, Qt::Key_Z, c.modifier);
    expectHeld(c);  // still held after the other key is let go
    // The release still carries the modifier, yet afterwards none of the three may report true.
    send(QEvent::KeyRelease, c.key, c.modifier);
    EXPECT_FALSE(fw::CommandKey() || fw::ShiftKey() || fw::ControlKey());
  }
}

}  // namespace
