// Every window of Tallovar, opened at the places and sizes of its control table
// on a real display: every caption, label, field text, list row and pop-up row
// reads whole, none under a control stacked above it. The screenshots after the
// check show each window as the operator sees it.
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tallovar/shell/wdw_about.h"
#include "tallovar/shell/wdw_loading.h"
#include "tests/stats_editors/EditorFixture.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/TextRoom.h"

namespace {

struct WindowCase {
  const char* name;
  fw::Window& (*open)();
};

class TallovarText : public EditorTest, public ::testing::WithParamInterface<WindowCase> {
 public:
  using EditorTest::OpenBasketballConsole;
  using EditorTest::OpenConsole;
  using EditorTest::OpenFootballConsole;
  using EditorTest::ShowEditorFrom;

 protected:
  static void SetUpTestSuite() { TallovarApp(); }
};

const WindowCase kWindows[] = {
    {"setup", []() -> fw::Window& { return fw::Single<wdw_SelectSport>(); }},
    {"team_editor", []() -> fw::Window& { return fw::Single<wdw_SetFavorites>(); }},
    {"about", []() -> fw::Window& { return fw::Single<wdw_about>(); }},
    {"progress", []() -> fw::Window& { return fw::Single<wdw_loading>(); }},
    {"onair", []() -> fw::Window& { return fw::Single<wdw_Scoreboard>(); }},
    {"console_basic", []() -> fw::Window& { return TallovarText::OpenConsole<wdw_ScoreControl>("Basic"); }},
    {"console_football", []() -> fw::Window& { return TallovarText::OpenFootballConsole(); }},
    {"console_basketball", []() -> fw::Window& { return TallovarText::OpenBasketballConsole(); }},
    {"editor_football",
     []() -> fw::Window& { return TallovarText::ShowEditorFrom(TallovarText::OpenFootballConsole(), "Football"); }},
    {"editor_basketball",
     []() -> fw::Window& { return TallovarText::ShowEditorFrom(TallovarText::OpenBasketballConsole(), "Basketball"); }},
};

TEST_P(TallovarText, EveryTextReadsWhole) {
  fw::Window& window = GetParam().open();
  window.Show();
  ui::Settle();
  const QStringList cut = ui::CutTexts(window);
  EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
  ui::Screenshot(window, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Windows, TallovarText, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
