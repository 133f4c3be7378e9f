// A window's control table and handler bindings are checked when the window is
// built: a wrong table fails at once, naming the window and the control.
#include <gtest/gtest.h>

#include <vector>

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// The window reads this table and the binding below from inside CreateControls while fw::Single
// builds it, so they are globals; TearDown clears both so one test's table never reaches the next.
std::vector<fw::ControlSpec> table;  // what the next TableWindow is built from
// Runs after the controls are added, so each Bind happens during building and its failure surfaces
// from fw::Single; when null, nothing is bound.
std::function<void(fw::Window&)> binding;

class TableWindow : public fw::Window {
 public:
  using fw::Window::Bind;
  using fw::Window::BindIfPresent;
  // Counts calls in gone, so a test can see that a bound Action really reached this window.
  void Go() { ++gone; }
  bool Key(const QString&) { return false; }
  int gone = 0;

 protected:
  // "Checked" is the window title that every expected failure message quotes.
  void Layout() override { ApplyRecord({.title = "Checked", .width = 200, .height = 100}); }
  void CreateControls() override {
    AddControls(table);
    // The controls must already exist here, because Bind and BindIfPresent look the named control
    // up.
    if (binding) binding(*this);
  }
};

// The failure that building the window raises; empty when it builds.
QString BuildFailure() {
  // Stays empty unless building throws fw::Failure; any other exception passes on to the test.
  QString message;
  try {
    fw::Single<TableWindow>();
  } catch (const fw::Failure& failure) {
    message = failure.what();
  }
  // A failed build must leave no window registered; all windows are then closed so the next
  // BuildFailure call builds afresh.
  EXPECT_EQ(fw::IfOpen<TableWindow>(), nullptr) << "a window that failed to build does not stay open";
  ui::CloseAllWindows();
  return message;
}

class ControlTableTest : public ::testing::Test {
 protected:
  void TearDown() override {
    table.clear();
    binding = nullptr;
    ui::CloseAllWindows();
  }
};

TEST_F(ControlTableTest, ANameUsedTwiceFailsWhateverItsLetterCase) {
  for (const char* second : {"btn_go", "BTN_Go"}) {
    SCOPED_TRACE(second);
    // "BTN_Go" collides with "btn_go" just as the exact spelling does, and the message names the
    // duplicate as the second row spells it.
    table = {{"btn_go", Kind::PushButton, 10, 10, 80, 24}, {second, Kind::Label, 10, 40, 80, 20}};
    EXPECT_EQ(BuildFailure().toStdString(),
              "Window Checked has two controls named " + std::string(second) + " (letter case is not told apart)");
  }
}

TEST_F(ControlTableTest, AnUnknownParentFails) {
  // "grp_bx" differs from "grp_box" by one letter, and the message quotes the parent name exactly
  // as the row gives it.
  table = {{"grp_box", Kind::GroupBox, 10, 10, 100, 60}, {"lbl_in", Kind::Label, 20, 20, 80, 20, {}, "grp_bx"}};
  EXPECT_EQ(BuildFailure().toStdString(),
            "Control lbl_in on window Checked names no control of the window as its parent: grp_bx");
}

TEST_F(ControlTableTest, NoKindIgnoresAPropertyItDoesNotKnow) {
  const Kind kinds[] = {Kind::Label,         Kind::BevelButton, Kind::PushButton,     Kind::RadioButton,
                        Kind::CheckBox,      Kind::EditField,   Kind::ComboBox,       Kind::PopupMenu,
                        Kind::ListBox,       Kind::GroupBox,    Kind::Canvas,         Kind::PagePanel,
                        Kind::TabPanel,      Kind::Arrow,       Kind::UpDownArrows,   Kind::Separator,
                        Kind::ProgressWheel, Kind::Rectangle,   Kind::RoundRectangle, Kind::Oval,
                        Kind::Timer,         Kind::Thread};
  for (Kind kind : kinds) {
    // The kind is cast to int so the trace prints its number.
    SCOPED_TRACE(int(kind));
    // "Visible" is accepted and "Captoin" is not, so the failure must name only the unknown
    // property, for every one of the 22 kinds.
    table = {{"ctl_any", kind, 10, 10, 80, 24, {{"Visible", true}, {"Captoin", "Go"}}}};
    EXPECT_EQ(BuildFailure().toStdString(), "Control ctl_any on window Checked has no property Captoin");
  }
}

TEST_F(ControlTableTest, BindingToAMissingControlOrOneOfAnotherKindFails) {
  table = {{"btn_go", Kind::PushButton, 10, 10, 80, 24}};
  binding = [](fw::Window& w) {
    auto& window = static_cast<TableWindow&>(w);
    // "btn_og" is not in the table, so Bind fails with the missing-name message.
    window.Bind(&fw::PushButton::Action, "btn_og", &window, &TableWindow::Go);
  };
  EXPECT_EQ(BuildFailure().toStdString(), "No control named btn_og on window Checked");
  binding = [](fw::Window& w) {
    auto& window = static_cast<TableWindow&>(w);
    // btn_go exists but is a PushButton, so asking for a CheckBox member fails on kind rather than
    // on name.
    window.Bind(&fw::CheckBox::Action, "btn_go", &window, &TableWindow::Go);
  };
  EXPECT_EQ(BuildFailure().toStdString(), "Control btn_go on window Checked is not of the kind asked for");
}

TEST_F(ControlTableTest, TheWindowSaysWhichHandlersItBound) {
  table = {{"btn_go", Kind::PushButton, 10, 10, 80, 24},
           {"fld_name", Kind::EditField, 10, 40, 80, 24},
           {"cbx_team", Kind::ComboBox, 10, 70, 80, 24}};
  std::vector<bool> present;
  binding = [&](fw::Window& w) {
    auto& window = static_cast<TableWindow&>(w);
    // "BTN_GO" binds despite its letter case; BoundHandlers then lists the table's spelling,
    // "btn_go", not the one passed here.
    window.Bind(&fw::PushButton::Action, "BTN_GO", &window, &TableWindow::Go);
    present.push_back(window.BindIfPresent(&fw::EditField::KeyDown, "fld_name", &window, &TableWindow::Key));
    present.push_back(window.BindIfPresent(&fw::ComboBox::KeyDown, "cbx_team", &window, &TableWindow::Key));
    // A missing name makes BindIfPresent return false instead of throwing.
    present.push_back(window.BindIfPresent(&fw::PushButton::Action, "btn_missing", &window, &TableWindow::Go));
    // fld_name exists but is an EditField, so asking for Timer::Action also returns false.
    present.push_back(window.BindIfPresent(&fw::Timer::Action, "fld_name", &window, &TableWindow::Go));
  };
  TableWindow& window = fw::Single<TableWindow>();
  EXPECT_EQ(present, std::vector<bool>({true, true, false, false})) << "missing, or of another kind";
  // Only binds that succeeded are listed, in the order they were made, each as name_Event.
  EXPECT_EQ(window.BoundHandlers(), QStringList({"btn_go_Action", "fld_name_KeyDown", "cbx_team_KeyDown"}));
  // The click proves that Bind wired the button's Action to Go.
  ui::Click(window.Find("btn_go"));
  EXPECT_EQ(window.gone, 1);
}

}  // namespace
