// Menus: the enabling pass, shortcuts matched before any key handler, and the
// application's bar shown and obeyed by windows without their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "framework/app/Application.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// Kept at file level so the capture-free handlers can write to it; SetUp clears both lists.
QStringList ran;  // menu handlers run, in order
QStringList log;  // enabling handlers and keys seen, in order

// The tests expect items with autoEnable true to come out enabled after each enabling pass. Items
// with false stay disabled unless an OnEnableMenuItems handler sets Enabled.
void AddItem(fw::MenuItem& menu, const QString& name, const QString& text, const QString& shortcut = {},
             bool autoEnable = true) {
  auto item = std::make_unique<fw::MenuItem>();
  item->Name = name;
  item->Text = text;
  item->KeyboardShortcut = shortcut;
  item->AutoEnable = autoEnable;
  menu.Append(std::move(item));
}

// A menu is itself an item of the bar, and the one just appended is the last child.
fw::MenuItem& AddMenu(fw::MenuBar& bar, const QString& name, const QString& text) {
  AddItem(bar, name, text);
  return *bar.Children().back();
}

class TestApp : public fw::Application {
 public:
  // Builds File, with a "-" separator before Refresh, and Edit. Each item with a handler records
  // its name in ran and returns true.
  TestApp() {
    fw::MenuItem& file = AddMenu(bar, "FileMenu", "&File");
    AddItem(file, "FileNew", "&New", "Cmd+N");
    AddItem(file, "FileSave", "Save &As...", "Cmd+Shift+S", false);
    AddItem(file, "FileSmaller", "Smaller", "Cmd+-");
    AddItem(file, "FileSeparator", "-");
    AddItem(file, "FileRefresh", "Refresh", "Cmd+R", false);
    fw::MenuItem& edit = AddMenu(bar, "EditMenu", "&Edit");
    AddItem(edit, "EditSelectAll", "Select &All", "Cmd+A");
    SetMenuBar(&bar);
    for (const char* name : {"FileNew", "FileSave", "FileSmaller", "FileRefresh", "EditSelectAll"})
      AddMenuHandler(name, [name] {
        ran << name;
        return true;
      });
  }
  // Lets a test make the application's pass enable Refresh, which autoEnable false otherwise keeps
  // off.
  bool enableRefresh = false;
  fw::MenuBar bar;

 protected:
  // Logs "app" so the tests can see the pass ran, and in which order.
  void OnEnableMenuItems() override {
    log << "app";
    if (enableRefresh) menuBar()->Find("FileRefresh")->Enabled = true;
  }
};

// A window of its own menu bar, with one item whose shortcut the application's also uses.
fw::MenuBar& OwnBar() {
  // Built once. The emptiness check keeps repeated calls from adding Tools a second time. Its
  // Cmd+N is the same shortcut as the application's FileNew.
  static fw::MenuBar bar;
  if (bar.Children().empty()) AddItem(AddMenu(bar, "ToolsMenu", "&Tools"), "ToolsNext", "Next", "Cmd+N");
  return bar;
}

// N gives the title "M<N>", which the window's pass logs. OwnMenuBar makes the window use OwnBar
// instead of the application's bar.
template <int N, bool OwnMenuBar = false>
class MenuWindow : public fw::Window {
 public:
  bool enableSave = false;

 protected:
  void Layout() override {
    // Set before ApplyRecord builds the window from the record.
    if (OwnMenuBar) SetMenuBar(&OwnBar());
    fw::WindowRecord record;
    record.title = "M" + QString::number(N);
    record.width = 200;
    record.height = 80;
    ApplyRecord(record);
  }
  void CreateControls() override {
    static const fw::ControlSpec controls[] = {{"fld_entry", Kind::EditField, 10, 10, 150, 24}};
    AddControls(controls);
    // Logs with a "field:" prefix and returns false. So any key that reached the field would both
    // show in log and be typed.
    Get<fw::EditField>("fld_entry").KeyDown = [](const QString& key) {
      log << "field:" + key;
      return false;
    };
  }
  // Logs the title, so the expected log shows which window took part in the pass.
  void OnEnableMenuItems() override {
    log << Title();
    if (enableSave) menuBar()->Find("FileSave")->Enabled = true;
  }
  // Logs with a "key:" prefix; any such entry means a key reached the window's handler.
  bool OnKeyDown(const QString& key) override {
    log << "key:" + key;
    return true;
  }
};

using Main = MenuWindow<1>;
using Other = MenuWindow<2>;
using Own = MenuWindow<3, true>;

// Yields nullptr for a window without a bar, as the barless test expects.
QMenuBar* BarOf(const fw::Window& window) { return window.Handle()->findChild<QMenuBar*>(); }

// Opens a menu of the window's bar with a real click on its title.
QMenu* OpenMenu(const fw::Window& window, int index) {
  QMenuBar* bar = BarOf(window);
  QAction* title = bar->actions().at(index);
  // Clicks the centre of the title's geometry, and returns the menu of that title.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
  return title->menu();
}

// "Name=on/off" for every item of an open menu.
QString Enabling(QMenu* menu) {
  QStringList states;
  for (QAction* action : menu->actions())
    if (!action->isSeparator())
      states << action->text().section('\t', 0, 0).remove('&') + (action->isEnabled() ? "=on" : "=off");
  return states.join(" ");
}

class MenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ran.clear();
    log.clear();
  }
  void TearDown() override {
    // Closing one popup can leave another active, so popups are closed until none remains, and
    // only then the windows.
    for (QWidget* popup = QApplication::activePopupWidget(); popup; popup = QApplication::activePopupWidget())
      popup->close();
    ui::CloseAllWindows();
  }
  // Built anew for each test, so every test starts from a fresh bar and a fresh set of handlers.
  TestApp app;
};

TEST_F(MenusTest, OpeningAMenuRunsTheEnablingPassFrontWindowFirst) {
  Main& window = fw::Single<Main>();
  ui::Settle();
  // States left from before the open are overwritten by the pass: New comes back on and Save As
  // goes off.
  app.bar.Find("FileNew")->Enabled = false;  // left over from an earlier pass
  app.bar.Find("FileSave")->Enabled = true;

  QMenu* file = OpenMenu(window, 0);
  ASSERT_TRUE(file->isVisible());
  EXPECT_EQ(log, QStringList({"M1", "app"}));
  EXPECT_EQ(Enabling(file).toStdString(), "New=on Save As...=off Smaller=on Refresh=off");
  file->close();

  // With both flags set, the second pass turns on the two items whose autoEnable is false.
  window.enableSave = true;
  app.enableRefresh = true;
  log.clear();
  file = OpenMenu(window, 0);
  EXPECT_EQ(log, QStringList({"M1", "app"}));
  EXPECT_EQ(Enabling(file).toStdString(), "New=on Save As...=on Smaller=on Refresh=on");
  file->close();
}

TEST_F(MenusTest, OnlyTheFrontWindowTakesPartInThePass) {
  Main& first = fw::Single<Main>();
  Other& second = fw::Single<Other>();
  ui::Settle();
  // Opening the second window's menu logs only M2. After first.Show, only M1 runs.
  OpenMenu(second, 0)->close();
  first.Show();
  ui::Settle();
  OpenMenu(first, 1)->close();
  EXPECT_EQ(log, QStringList({"M2", "app", "M1", "app"}));
}

TEST_F(MenusTest, ChoosingAnItemRunsTheApplicationsHandler) {
  Main& window = fw::Single<Main>();
  ui::Settle();
  QMenu* file = OpenMenu(window, 0);
  QAction* item = file->actions().at(0);
  // Clicks the first item, New, which runs its handler and closes the menu.
  QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, file->actionGeometry(item).center());
  EXPECT_EQ(ran, QStringList({"FileNew"}));
  EXPECT_FALSE(file->isVisible());
}

TEST_F(MenusTest, ShortcutsRunTheirItemBeforeAnyKeyHandler) {
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QStringList ran;
  };
  const Case cases[] = {
      {"Cmd+N", Qt::Key_N, Qt::ControlModifier, {"FileNew"}},
      {"Cmd+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, {"FileSave"}},
      {"Cmd+-", Qt::Key_Minus, Qt::ControlModifier, {"FileSmaller"}},
      {"Cmd+A", Qt::Key_A, Qt::ControlModifier, {"EditSelectAll"}},
  };
  Main& window = fw::Single<Main>();
  window.enableSave = true;
  ui::Settle();
  // Each shortcut is tried first with the focus on the window, then on the field.
  for (bool inField : {false, true}) {
    if (inField)
      ui::Click(window.Find("fld_entry"));
    else
      window.SetFocus();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (inField ? " in the field" : " in the window"));
      ran.clear();
      log.clear();
      ui::Key(window, c.key, c.modifiers);
      EXPECT_EQ(ran, c.ran);
      // The log holds the pass and nothing else; a "key:" or "field:" entry would mean a key
      // handler saw the shortcut.
      EXPECT_EQ(log, QStringList({"M1", "app"})) << "the pass runs before the match; no key handler sees the key";
    }
  }
  // None of the shortcut letters were typed into the field.
  EXPECT_EQ(window.Get<fw::EditField>("fld_entry").Text(), "");
}

TEST_F(MenusTest, KeysThatAreNoShortcutGoToTheKeyHandlers) {
  Main& window = fw::Single<Main>();
  window.enableSave = true;
  ui::Settle();
  window.SetFocus();
  ui::Key(window, Qt::Key_S, Qt::ControlModifier);  // Cmd+S is not Cmd+Shift+S
  ui::Key(window, Qt::Key_N);
  EXPECT_TRUE(ran.isEmpty());
  // The log holds no "M1" or "app" entries, only the key handler's two letters.
  EXPECT_EQ(log, QStringList({"key:s", "key:n"})) << "with the command key a letter stays the letter";
}

TEST_F(MenusTest, TheShortcutOfADisabledItemDoesNothing) {
  Main& window = fw::Single<Main>();  // leaves Save disabled
  ui::Settle();
  window.SetFocus();
  ui::Key(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ui::Key(window, Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(ran.isEmpty());
  // The pass still runs for each shortcut, but the disabled items run no handler.
  EXPECT_EQ(log, QStringList({"M1", "app", "M1", "app"}));

  // Once the pass enables Refresh, its shortcut runs it.
  app.enableRefresh = true;
  ui::Key(window, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(ran, QStringList({"FileRefresh"}));
}

TEST_F(MenusTest, WindowsShowAndObeyTheApplicationsBarUnlessTheyHaveTheirOwn) {
  Main& plain = fw::Single<Main>();
  ui::Settle();
  QMenuBar* shown = BarOf(plain);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  QStringList titles;
  for (QAction* title : shown->actions()) titles << title->text().remove('&');
  EXPECT_EQ(titles, QStringList({"File", "Edit"}));
  EXPECT_EQ(plain.menuBar(), &app.bar);

  Own& own = fw::Single<Own>();
  ui::Settle();
  EXPECT_EQ(BarOf(own)->actions().at(0)->text().remove('&'), "Tools");
  // ToolsNext has no handler, so Cmd+N in the own-bar window adds nothing to ran. Only the second
  // Cmd+N, in plain, runs FileNew.
  ui::Key(own, Qt::Key_N, Qt::ControlModifier);
  plain.Show();
  ui::Settle();
  ui::Key(plain, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(ran, QStringList({"FileNew"})) << "the own bar's item has no application handler";
  // Each Cmd+N runs the pass of the window it was typed in.
  EXPECT_EQ(log, QStringList({"M3", "app", "M1", "app"}));
}

// The program's Edit menu: Select All has no handler of its own.
class EditApp : public fw::Application {
 public:
  // Edit comes before File here. Only FileSave gets a handler.
  EditApp() {
    AddItem(AddMenu(bar, "EditMenu", "&Edit"), "EditSelectAll", "Select &All", "Cmd+A");
    AddItem(AddMenu(bar, "FileMenu", "&File"), "FileSave", "Save", "Cmd+Shift+S");
    SetMenuBar(&bar);
    AddMenuHandler("FileSave", [] {
      ran << "FileSave";
      return true;
    });
  }
  fw::MenuBar bar;
};

class FieldsWindow : public fw::Window {
 protected:
  void Layout() override { ApplyRecord({.title = "Fields", .width = 200, .height = 100}); }
  void CreateControls() override {
    // Both controls start with text, so select-all has something to select.
    static const fw::ControlSpec controls[] = {
        {"fld_name", Kind::EditField, 10, 10, 150, 24, {{"Text", "Marr Hall"}}},
        {"cbx_venue", Kind::ComboBox, 10, 40, 150, 24, {{"InitialValue", "Arena\nDome"}, {"Text", "Dome Park"}}},
    };
    AddControls(controls);
  }
};

QString Selected(const fw::Control& control) {
  // For a combo box the selection is read from its line editor; any other control is read as a
  // QLineEdit.
  if (auto* box = qobject_cast<QComboBox*>(control.widget())) return box->lineEdit()->selectedText();
  return static_cast<QLineEdit*>(control.widget())->selectedText();
}

TEST(SelectAll, ServesWhicheverTextFieldOrComboBoxHasTheFocus) {
  EditApp app;
  FieldsWindow& window = fw::Single<FieldsWindow>();
  ui::Settle();
  for (const char* name : {"fld_name", "cbx_venue"}) {
    SCOPED_TRACE(name);
    const fw::Control& control = window.Find(name);
    const QString text = control.kind() == Kind::ComboBox ? "Dome Park" : "Marr Hall";
    ui::Click(control);
    // End clears the selection before each way of selecting all is tried.
    ui::Key(window, Qt::Key_End);
    ASSERT_EQ(Selected(control), "");
    ui::Key(window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected(control), text) << "the shortcut";
    ui::Key(window, Qt::Key_End);
    // Running the menu item, not pressing a key, must select the text too. RunMenuItem returns
    // true.
    EXPECT_TRUE(app.RunMenuItem(*app.bar.Find("EditSelectAll")));
    EXPECT_EQ(Selected(control), text) << "the menu item";
  }
  // Cmd+A selected the text but typed nothing; the box still holds its starting text.
  EXPECT_EQ(window.Get<fw::ComboBox>("cbx_venue").Text(), "Dome Park") << "the key is not typed into the box";
  ui::CloseAllWindows();
}

// A window whose record has no menu bar at all.
class BarlessWindow : public fw::Window {
 public:
  QStringList keys;

 protected:
  void Layout() override {
    fw::WindowRecord record;
    record.title = "Barless";
    record.width = 320;
    record.height = 240;
    // No bar; the green back color lets the test check that content starts at the top.
    record.hasMenuBar = false;
    record.backColor = QColor(0, 255, 0);
    ApplyRecord(record);
  }
  bool OnKeyDown(const QString& key) override {
    keys << key;
    // Returns false, but the key is still recorded in keys.
    return false;
  }
};

TEST(MenuBar, AWindowWithoutOneIsAllContentAndTheShortcutsStillWork) {
  EditApp app;
  ran.clear();
  BarlessWindow& window = fw::Single<BarlessWindow>();
  ui::Settle();
  EXPECT_EQ(BarOf(window), nullptr);
  // A grab of the whole window has the record's size, so no bar takes any room.
  const QImage whole = window.Handle()->grab().toImage();
  EXPECT_EQ(whole.size(), QSize(320, 240));
  EXPECT_EQ(whole.pixelColor(5, 5), QColor(0, 255, 0)) << "content from the top";
  // Asking for the bar does not bring it back: MenuBarVisible stays false and the size is
  // unchanged.
  window.SetMenuBarVisible(true);  // as after leaving full screen
  ui::Settle();
  EXPECT_FALSE(window.MenuBarVisible());
  EXPECT_EQ(window.Handle()->grab().size(), QSize(320, 240));

  EXPECT_EQ(fw::FrontWindow(), &window);
  // The application's shortcut runs FileSave with no bar shown, and that key never reaches the
  // handler. The plain F reaches the handler as "f".
  ui::Key(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  ui::Key(window, Qt::Key_F);
  EXPECT_EQ(ran, QStringList({"FileSave"}));
  EXPECT_EQ(window.keys, QStringList({"f"}));
  ui::CloseAllWindows();
}

TEST(Menu, ItemsAreFoundByNameThroughTheWholeBar) {
  fw::MenuBar bar;
  fw::MenuItem& file = AddMenu(bar, "FileMenu", "&File");
  AddItem(file, "FileQuit", "Quit", "Cmd+Q");
  AddItem(AddMenu(bar, "EditMenu", "&Edit"), "EditCopy", "Copy", "Cmd+C");
  // Find searches the menus and their items by name, ignoring case.
  EXPECT_EQ(bar.Find("editcopy"), bar.Children()[1]->Children()[0].get());
  EXPECT_EQ(bar.Find("FILEQUIT")->Parent(), &file);
  EXPECT_EQ(bar.Find("EditPaste"), nullptr);
  // The Cmd in a shortcut string becomes Ctrl in the key sequence.
  EXPECT_EQ(bar.Find("EditCopy")->Sequence(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

}  // namespace
