// Another program holds the database file (a database browser left open, Tallovar's
// store committing on a busy disk): Rostavel's windows never wait for it on the event
// loop. Each statement there waits a few milliseconds, whatever the busy timeout; the
// window answers meanwhile with its pointer busy and tries again, and does what was
// asked once the file is free. A hold that outlasts the busy timeout is told once.
#include <optional>

#include "common/DbAction.h"
#include "framework/database/BusyWait.h"
#include "framework/database/Database.h"
#include "tests/companion/RostavelFixture.h"
#include "tests/support/FileHolder.h"

namespace {

using rostavel::Field;

class HeldFile : public RostavelTest {
 protected:
  void SetUp() override {
    // The tries go on for as long as the test holds the file: what is watched cannot
    // end on its own, however slow the machine.
    fw::testing::SetBusyTimeout(600'000);
    fw::testing::LongestWaitOffWorkThread();  // forgets the waits before
  }
  void TearDown() override {
    fw::testing::SetBusyTimeout(-1);
    RostavelTest::TearDown();
  }
  QString file() const { return folder.databasePath(); }
  // The event loop's statements that met the held file asked to wait a few
  // milliseconds at most, not the busy timeout.
  static void ExpectNoLongWaitOnTheLoop() {
    EXPECT_LE(fw::testing::LongestWaitOffWorkThread(), common::OnAirWaitMs) << "the event loop waited for the file";
  }
  static bool Waiting(const fw::Window& window) { return window.Handle()->cursor().shape() == Qt::BusyCursor; }
  static fw::ListBox& Results(const rostavel::wdw_search& search) { return search.Get<fw::ListBox>("lbox_statsquery"); }
  QString Weight(const QString& lastName) const {
    return folder.value("SELECT Weight FROM Basketball WHERE LastName='" + lastName + "'");
  }
};

TEST_F(HeldFile, TheEntryWindowOpensAtOnceAndListsTheTeamsOnceTheFileIsFree) {
  std::optional<FileHolder> holder(std::in_place, file());
  auto& entry = OpenEntry();
  ui::Settle();
  ExpectNoLongWaitOnTheLoop();
  const auto& teams = entry.Get<fw::ComboBox>("cbx_impteam");
  EXPECT_EQ(teams.ListCount(), 0);
  EXPECT_TRUE(Waiting(entry));
  holder.reset();
  ASSERT_TRUE(ui::Await([&] { return teams.ListCount() > 0; }));
  EXPECT_EQ(teams.ListCount(), folder.value("SELECT count(*) FROM Teams").toInt());
  EXPECT_EQ(teams.Text(), "");
  EXPECT_FALSE(Waiting(entry));
}

// A search, an update and a deletion, each asked while the file is held.
TEST_F(HeldFile, ASearchAnUpdateAndADeletionAreDoneOnceTheFileIsFree) {
  auto& search = OpenSearch();
  search.Get<fw::ComboBox>("cbx_searchterm").SetText("Markle");
  const auto whileHeld = [&](const char* button) {
    FileHolder holder(file());
    ui::Click(search.Find(button));
    ui::Settle();
    ExpectNoLongWaitOnTheLoop();
    EXPECT_TRUE(Waiting(search)) << button;
  };
  whileHeld("btn_search");
  EXPECT_EQ(Results(search).ListCount(), 0);
  ASSERT_TRUE(ui::Await([&] { return Results(search).ListCount() == 1; }));
  EXPECT_FALSE(Waiting(search));

  ClickCell(Results(search), 0, 0);
  search.Get<fw::ListBox>("lbox_detail").SetCell(Field::Weight, 1, "181");
  whileHeld("btn_update");
  ASSERT_TRUE(ui::Await([&] { return Weight("Markle") == "181"; }));
  ASSERT_TRUE(ui::Await([&] { return !Waiting(search); }));  // searched again after it

  search.Get<fw::CheckBox>("ch_confirm").SetValue(false);
  ClickCell(Results(search), 0, 0);
  whileHeld("btn_editdelete");
  ASSERT_TRUE(ui::Await([&] { return Weight("Markle").isEmpty(); }));
  ASSERT_TRUE(ui::Await([&] { return !Waiting(search); }));
  EXPECT_EQ(Results(search).ListCount(), 0);
}

// Held past the busy timeout: the last try tells it, once, and the search is over.
TEST_F(HeldFile, AHoldPastTheBusyTimeoutIsToldOnce) {
  fw::testing::SetBusyTimeout(300);
  auto& search = OpenSearch();
  search.Get<fw::ComboBox>("cbx_searchterm").SetText("Markle");
  FileHolder holder(file());
  ui::Click(search.Find("btn_search"));
  ASSERT_TRUE(ui::Await([&] { return !dialogs.messages().isEmpty() && !Waiting(search); }));
  ui::Settle();
  ExpectNoLongWaitOnTheLoop();
  EXPECT_EQ(TakeMessages(), QStringList({common::DatabaseBusyMessage}));
  EXPECT_EQ(Results(search).ListCount(), 0);
}

}  // namespace
