// Rostavel on a database file that is missing, empty, not a database, a folder,
// unreadable, short of a table, read-only, locked by another program or deleted while
// it runs: each action tells it, nothing queued is lost, and the file is left as it was.
#include "tests/companion/RostavelFixture.h"
#include "tests/support/FileFaults.h"

namespace {

class RostavelFileFaults : public RostavelTest, public ::testing::WithParamInterface<filefault::Case> {};

TEST_P(RostavelFileFaults, EachActionTellsItAndNothingQueuedIsLost) {
  const filefault::Action actions[] = {
      {"the entry window opening", false, [](ScriptedDialogs&) { rostavel::_MakeDefaultView(); },
       [] { ui::Click(fw::Single<rostavel::wdw_selectsport>().Find("btn_addplayerinformation")); }},
      {"an export of the typed queue", true,
       [this](ScriptedDialogs&) {
         OpenEntry().Get<fw::ListBox>("lbox_manstats").AddRow({"Ann", "Quay", "7", "Kestwood Pines", "C"});
       },
       [this] {
         auto& queue = fw::IfOpen<rostavel::wdw_export>()->Get<fw::ListBox>("lbox_manstats");
         ui::Click(fw::IfOpen<rostavel::wdw_export>()->Find("btn_import"));
         ui::AwaitDatabase();
         // Told: nothing was stored and the queue is whole; else it was stored and emptied.
         EXPECT_EQ(queue.ListCount(), dialogs.messages().isEmpty() ? 0 : 1);
       },
       "Basketball"},
      {"a search", false,
       [this](ScriptedDialogs&) { OpenSearch().Get<fw::ComboBox>("cbx_searchterm").SetText("Markle"); },
       [] { ui::Click(fw::IfOpen<rostavel::wdw_search>()->Find("btn_search")); }, "Basketball"},
  };
  for (const filefault::Action& action : actions) filefault::Check(folder, dialogs, GetParam(), action);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, RostavelFileFaults, ::testing::ValuesIn(filefault::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

using RostavelUnopenableFile = RostavelFileFaults;

// A file Rostavel cannot open is told as it starts, though its first window reads
// nothing, and as the entry or the search window opens: one box each, naming the file
// with its reason, never the bare words first; each window opens all the same.
TEST_P(RostavelUnopenableFile, IsToldOnceAtStartAndAsEachWindowOpens) {
  const filefault::InForce fault(folder, GetParam().fault);
  const QString told = "The Database is Not Connected: " + filefault::WhyNotOpened(folder, GetParam().fault);
  rostavel::_MakeDefaultView();
  EXPECT_EQ(TakeMessages().join(" | ").toStdString(), told.toStdString()) << "at start";
  const auto opened = [](const char* button) -> fw::Window* {
    if (QString(button) == "btn_addplayerinformation") return fw::IfOpen<rostavel::wdw_export>();
    return fw::IfOpen<rostavel::wdw_search>();
  };
  for (const char* button : {"btn_addplayerinformation", "BevelButton1"}) {
    SCOPED_TRACE(button);
    rostavel::App()._ChangeSport_Action();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the selection reads nothing";
    ui::Click(fw::Single<rostavel::wdw_selectsport>().Get<fw::PushButton>(button));
    ui::Settle();
    EXPECT_EQ(TakeMessages().join(" | ").toStdString(), told.toStdString());
    EXPECT_NE(opened(button), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(EachFault, RostavelUnopenableFile, ::testing::ValuesIn(filefault::UnopenableAtStart()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
