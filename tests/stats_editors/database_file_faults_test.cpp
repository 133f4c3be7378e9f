// The statistics editors on a database file that is missing, empty, not a database,
// short of a table, read-only, locked by another program or deleted while they run:
// told, the figures shown never ahead of the file, and the file left as it was.
#include "tallovar/stats_editors/StoredCounts.h"
#include "tests/stats_editors/EditorFixture.h"
#include "tests/support/FileFaults.h"

namespace {

class EditorFileFaults : public EditorTest, public ::testing::WithParamInterface<filefault::Case> {
 protected:
  // A click waits for its turn no longer than the busy timeout: a locked file is told in 2 s.
  void SetUp() override {
    EditorTest::SetUp();
    stats_editors::testing::SetPatience(0);
  }
  void TearDown() override {
    stats_editors::testing::SetPatience(-1);
    EditorTest::TearDown();
  }
  static fw::Window& Editor() {
    if (fw::Window* open = registry::IfOpen(registry::Role::StatsEditor, "Basketball")) return *open;
    return ShowEditorFrom(OpenBasketballConsole(), "Basketball");
  }
};

TEST_P(EditorFileFaults, EachActionTellsItAndTheProgramGoesOn) {
  const filefault::Action actions[] = {
      {"the basketball editor opening", false, [](ScriptedDialogs&) { OpenBasketballConsole(); },
       [] { ShowEditorFrom(*fw::IfOpen<wdw_ScoreControl_Basketball>(), "Basketball"); }, "Basketball"},
      {"a click in the basketball editor", true, [](ScriptedDialogs&) { Editor(); },
       [this] {
         const int before = text(Editor(), "txt_assists").toInt();
         const qsizetype told = dialogs.messages().size();
         clickArrow(Editor(), "UpDownArrows5", true);
         // A click that could not be stored is taken back, and one with no player read (the
         // file was bad when the editor opened) counts nothing: the figure shown is never
         // ahead of the file.
         const bool stored = dialogs.messages().size() == told && !playerBox(Editor()).Text().isEmpty();
         EXPECT_EQ(text(Editor(), "txt_assists").toInt(), stored ? before + 1 : before);
       },
       "Basketball"},
  };
  for (const filefault::Action& action : actions) filefault::Check(folder, dialogs, GetParam(), action);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, EditorFileFaults, ::testing::ValuesIn(filefault::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
