// Rostavel on a database file that is missing, empty, not a database, short of a
// table, read-only, locked by another program or deleted while it runs: each action
// tells it, nothing queued is lost, and the file is left as it was.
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

}  // namespace
