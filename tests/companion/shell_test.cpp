// Rostavel's start-up, menus, sport selection, Change Sport, about window and end.
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>

#include "common/SharedPictures.h"
#include "companion/MenuBar1.h"
#include "companion/wdw_about.h"
#include "tests/companion/RostavelFixture.h"

namespace {

using rostavel::App;
using rostavel::MenuBar1;

// The helpers reach menus and items by their Name through the MenuBar1 singleton, so they see the
// same menu bar the program uses.
class Shell : public RostavelTest {
 protected:
  // Find's result is dereferenced unchecked, so the item name must exist. ASSERT_TRUE inside a
  // helper ends only the helper, not the calling test.
  static void Choose(const char* item) { ASSERT_TRUE(App().RunMenuItem(*MenuBar1::Instance().Find(item))); }
  // Returns each child's Text in menu order, separators as "-" and mnemonic ampersands kept, so
  // whole menus compare as one list.
  static QStringList Items(const char* menu) {
    QStringList texts;
    for (const auto& item : MenuBar1::Instance().Find(menu)->Children()) texts << item->Text;
    return texts;
  }
};

TEST_F(Shell, StartsWithSelectOptionsAndTheMenus) {
  // Clearing Sport first makes the start-up look like a fresh one with no sport chosen.
  App().Sport.clear();
  rostavel::_MakeDefaultView();
  ASSERT_EQ(fw::WindowCount(), 1);
  auto* select = fw::IfOpen<rostavel::wdw_selectsport>();
  ASSERT_TRUE(select);
  EXPECT_EQ(App().CurrentWindow.get(), select);
  EXPECT_EQ(App().Sport, "");
  auto& sports = select->Get<fw::PopupMenu>("popm_selectsport");
  EXPECT_EQ(sports.ListCount(), 2);
  EXPECT_EQ(sports.List(0), "Basketball");
  EXPECT_EQ(sports.List(1), "Football");
  // The first of the two sports is the one shown at start.
  EXPECT_EQ(sports.Text(), "Basketball");

  EXPECT_EQ(Items("FileMenu"), QStringList({"Change Sport", "-", "Quit Rostavel", "About Rostavel"}));
  EXPECT_EQ(Items("EditMenu"), QStringList({"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-", "Select &All"}));
  EXPECT_EQ(MenuBar1::Instance().Find("ChangeSport")->KeyboardShortcut, "Cmd+Shift+S");
  // Every item is enabled, with or without a window.
  for (bool withWindow : {true, false}) {
    // The second pass closes every window before enabling is updated, so the same loop checks the
    // no-window case.
    if (!withWindow) ui::CloseAllWindows();
    App().UpdateMenuEnabling();
    // The item's Name goes into the failure message, so a disabled item is named.
    MenuBar1::Instance().ForEach([&](fw::MenuItem& item) { EXPECT_TRUE(item.Enabled) << item.Name.toStdString(); });
  }
}

// With no database beside it, Rostavel says so as it starts, and the entry window
// again as it opens, each once, naming the file it looked for and the folder; the
// window still opens.
TEST_F(Shell, WithNoDatabaseTheEntryWindowNamesTheFileAndTheFolder) {
  folder.removeDatabase();
  // The expected text is built from the fixture's own missing-database path, so it names the exact
  // file and folder looked for.
  const QString told = "The Database is Not Connected: " + folder.databaseMissing();
  rostavel::_MakeDefaultView();
  EXPECT_EQ(TakeMessages(), QStringList({told}));
  ui::Click(fw::Single<rostavel::wdw_selectsport>().Get<fw::PushButton>("btn_addplayerinformation"));
  ASSERT_NE(fw::IfOpen<rostavel::wdw_export>(), nullptr);
  auto& entry = *fw::IfOpen<rostavel::wdw_export>();
  // The earlier check took the start-up message, so exactly one message here means the entry
  // window said it again once.
  EXPECT_EQ(TakeMessages(), QStringList({told}));
  // With no database the team list stays empty while the position popup still shows "F".
  EXPECT_EQ(entry.Get<fw::ComboBox>("cbx_impteam").ListCount(), 0);
  EXPECT_EQ(entry.Get<fw::PopupMenu>("popm_impposition").Text(), "F");
}

TEST_F(Shell, SearchEditStoresTheSportBeforeTheSearchWindowOpens) {
  auto& search = OpenSearch("Football");
  EXPECT_EQ(App().Sport, "Football");
  EXPECT_EQ(search.Title(), "Search Player Information - Football");
  EXPECT_EQ(App().CurrentWindow.get(), &search);
  EXPECT_FALSE(fw::IfOpen<rostavel::wdw_selectsport>());
  EXPECT_EQ(fw::WindowCount(), 1);
}

TEST_F(Shell, ChangeSportClosesEveryWindowAndShowsAFreshSelection) {
  rostavel::_MakeDefaultView();
  // Index 1 is "Football", so seeing "Basketball" afterwards shows the selection window was
  // rebuilt, not kept.
  fw::Single<rostavel::wdw_selectsport>().Get<fw::PopupMenu>("popm_selectsport").SetListIndex(1);
  Choose("ChangeSport");  // only the selection open: a fresh one with "Basketball"
  // Settle lets the replaced window finish closing before windows are counted.
  ui::Settle();
  ASSERT_EQ(fw::WindowCount(), 1);
  EXPECT_EQ(fw::Single<rostavel::wdw_selectsport>().Get<fw::PopupMenu>("popm_selectsport").Text(), "Basketball");

  OpenSearch("Football");
  Choose("AboutRostavel");
  // Search and About are both open here, and Change Sport must leave only the selection.
  ASSERT_EQ(fw::WindowCount(), 2);
  Choose("ChangeSport");  // the search window goes too, so no window is left on the old sport
  ui::Settle();
  ASSERT_EQ(fw::WindowCount(), 1);
  EXPECT_TRUE(fw::IfOpen<rostavel::wdw_selectsport>());

  ui::CloseAllWindows();
  Choose("ChangeSport");  // with no window open
  EXPECT_EQ(fw::WindowCount(), 1);
  EXPECT_TRUE(fw::IfOpen<rostavel::wdw_selectsport>());
}

TEST_F(Shell, TheLastWindowClosedEndsTheProgram) {
  // Counts are compared against the value at the start, so closings before this test do not
  // matter.
  const int before = LastWindowClosings();
  OpenEntry();  // the selection window closes behind it
  ui::Settle();
  Choose("ChangeSport");  // windows replaced, never none
  ui::Settle();
  // An unchanged count shows Change Sport never let the window count reach zero.
  EXPECT_EQ(LastWindowClosings(), before);
  fw::Single<rostavel::wdw_selectsport>().Close();
  ui::Settle();
  EXPECT_EQ(LastWindowClosings(), before + 1);
}

TEST_F(Shell, AboutShowsTheVersionAndTheLogoAndOpensOnce) {
  // The version label is read from the application version, giving "Version 3.1.0".
  QCoreApplication::setApplicationVersion("3.1.0");
  Choose("AboutRostavel");
  auto* about = fw::IfOpen<rostavel::wdw_about>();
  ASSERT_TRUE(about);
  EXPECT_EQ(about->Title(), "About Rostavel");
  EXPECT_EQ(about->Get<fw::Label>("StaticText1").Text(), "Rostavel");
  EXPECT_EQ(about->Get<fw::Label>("txt_version").Text(), "Version 3.1.0");
  EXPECT_TRUE(about->Get<fw::Canvas>("Canvas1").Backdrop());
  EXPECT_EQ(App().CurrentWindow.get(), about);
  ui::Screenshot(*about, "rostavel_about");
  // Marking the label tells a reused window from a new one, which would show "Version 3.1.0"
  // again.
  about->Get<fw::Label>("txt_version").SetText("marked");
  Choose("AboutRostavel");
  EXPECT_EQ(fw::WindowCount(), 1);
  EXPECT_EQ(about->Get<fw::Label>("txt_version").Text(), "marked");  // brought to the front only
}

TEST_F(Shell, AboutOpensWithoutTheLogoFile) {
  common::pictures::testing::Forget();
  // Only this test's folder loses the logo; About must still open, with no backdrop on Canvas1.
  QFile::remove(folder.path() + "/resources/logo.jpg");
  Choose("AboutRostavel");
  EXPECT_FALSE(fw::IfOpen<rostavel::wdw_about>()->Get<fw::Canvas>("Canvas1").Backdrop());
  common::pictures::testing::Forget();
}

TEST_F(Shell, TheEditMenuCopiesTheCellOfAFocusedList) {
  // The row goes straight into the Basketball table, giving the search a known last name to find.
  folder.exec("INSERT INTO Basketball (FirstName, LastName, Team) VALUES ('Pat', 'Quill', 'T')");
  auto& search = OpenSearch();
  // The window must be active before keys reach it, or the later Ctrl+C would miss it.
  ASSERT_TRUE(ui::AwaitActive(search.Handle()));
  search.Get<fw::ComboBox>("cbx_searchterm").SetText("Quill");
  Press(search, "btn_search");
  auto& results = search.Get<fw::ListBox>("lbox_statsquery");
  // Column 1 of the first result row holds "Quill", the cell the shortcut should copy.
  ClickCell(results, 0, 1);
  // Clearing first means any clipboard text afterwards came from this shortcut.
  QApplication::clipboard()->clear();
  ui::Key(results.widget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "Quill");
}

}  // namespace
