// Every window of Tallovar, opened at the places and sizes of its control table
// on a real display, and in the states an operator brings it to (each pop-up
// list's every choice, a long name in every typed field, each statistics option
// of each position, a game of long team names): every caption, label, field text,
// list row and pop-up row reads whole and no smaller than the window's smallest
// text size, none under a control stacked above it. The screenshots after the
// check show each window as the operator sees it.
#include <QComboBox>
#include <set>

#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/football/FootballRules.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tallovar/shell/wdw_about.h"
#include "tallovar/shell/wdw_loading.h"
#include "tests/stats_editors/EditorFixture.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/TallovarGame.h"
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
  ui::ExpectReadsWhole(window, "as it opens");
  ui::Screenshot(window, GetParam().name);
}

TEST_P(TallovarText, EveryListReadsWholeAfterEachOfItsChoices) {
  fw::Window& window = GetParam().open();
  window.Show();
  ui::Settle();
  ui::ChooseEveryRowThenExpectWhole(window);
}

TEST_P(TallovarText, EveryTypedFieldHoldsALongName) {
  fw::Window& window = GetParam().open();
  window.Show();
  ui::Settle();
  ui::TypeLongNamesThenExpectWhole(window);
}

INSTANTIATE_TEST_SUITE_P(Windows, TallovarText, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

using TallovarTextInUse = TallovarText;

// The football statistics controls as the operator sets them: each form (lower
// third, statistics bar) at every position with each of its options chosen. The
// options of a group are drawn at one size.
TEST_F(TallovarTextInUse, FootballStatisticsOptionsAtEveryPositionAndForm) {
  auto& console = OpenFootballConsole();
  console.Show();
  ui::Settle();
  struct Form {
    const char* form;
    std::vector<const char*> options;
  };
  const Form forms[] = {
      {"rbtn_lowerthird", {"rbtn_game", "rbtn_season", "rbtn_bio", "rbtn_manual"}},
      {"rbtn_dropdown", {"rbtn_custom", "rbtn_s1", "rbtn_s2", "rbtn_s3", "rbtn_s4", "rbtn_s5", "rbtn_s6"}},
  };
  auto& positions = console.Get<fw::PopupMenu>("popm_position");
  for (const Form& form : forms) {
    ui::Click(console.Find(form.form));
    for (const QString& position : football::kPositionRows) {
      ui::Pick(positions, position);
      for (const char* option : form.options) {
        ui::Click(console.Find(option));
        ui::Settle();
        ui::AwaitDatabase();
        const QString state = QString("%1, %2, %3").arg(form.form, position, option);
        ui::ExpectReadsWhole(console, state);
        std::set<int> sizes;
        for (const char* other : form.options) sizes.insert(console.Find(other).widget()->font().pixelSize());
        EXPECT_EQ(sizes.size(), 1u) << state.toStdString() << ": the options are drawn at more than one size";
      }
      if (QString(form.form) == "rbtn_dropdown" && (position == "QB" || position == "K"))
        ui::Screenshot(console, "console_football_stats_bar_" + position);
    }
  }
}

// A game started with long short names, away name, venue and network (the away short
// name typed): the set-up, the console, its statistics editor and the air read whole,
// and each pair of names on air ends at one size.
struct Sport {
  const char* name;
  fw::Window* (*console)();
};
class TallovarLongNames : public TallovarGame, public ::testing::WithParamInterface<Sport> {};

TEST_P(TallovarLongNames, ReadWholeOnTheSetUpTheConsoleTheEditorAndAir) {
  auto& setUp = fw::Single<wdw_SelectSport>();
  // The home team's full name stays short: the board's names end at the smaller size.
  setUp.Get<fw::ComboBox>("edit_home").SetText("Marrowfield Comets");
  setUp.Get<fw::ComboBox>("edit_away").SetText(ui::LongName("AWAY").toUpper());
  for (const char* field : {"cbx_venue", "cbx_network"}) setUp.Get<fw::ComboBox>(field).SetText(ui::LongName(field));
  setUp.Get<fw::EditField>("edit_homeshort").SetText(ui::LongName("Home"));
  setUp.Get<fw::EditField>("edit_awayshort").SetText("");
  ui::Type(setUp.Find("edit_awayshort"), ui::LongName("Away"));
  ui::Settle();
  ui::ExpectReadsWhole(setUp, "the set-up");
  ui::Pick(setUp.Find("pop_selectsport"), GetParam().name);
  ui::Click(setUp.Find("btn_selectsport"));
  ui::Settle();
  fw::Window* console = GetParam().console();
  ASSERT_TRUE(console && fw::IfOpen<wdw_Scoreboard>()) << "no game";
  ui::ExpectReadsWhole(*console, "the console");
  ui::ExpectReadsWhole(Air(), "the air");
  for (auto [home, away] :
       {std::pair{"txt_home", "txt_away"}, {"txt_homeFS", "txt_awayFS"}, {"txt_homecom", "txt_awaycom"}})
    EXPECT_EQ(Air().Get<fw::Label>(home).Fitted().font.pixelSize(),
              Air().Get<fw::Label>(away).Fitted().font.pixelSize())
        << home << " and " << away << " are drawn at different sizes";
  ui::ScreenshotBeside({console, &Air()}, QString("long_names_") + GetParam().name);
  if (!console->FindOrNull("btn_editstats")) return;
  ui::Click(console->Find("btn_editstats"));
  ui::Settle();
  ui::AwaitDatabase();
  fw::Window* editor = registry::IfOpen(registry::Role::StatsEditor, GetParam().name);
  ASSERT_TRUE(editor) << "no editor came up";
  ui::ExpectReadsWhole(*editor, "the statistics editor");
}

const Sport kSports[] = {
    {"Basic", []() -> fw::Window* { return fw::IfOpen<wdw_ScoreControl>(); }},
    {"Football", []() -> fw::Window* { return fw::IfOpen<wdw_ScoreControl_Football>(); }},
    {"Basketball", []() -> fw::Window* { return fw::IfOpen<wdw_ScoreControl_Basketball>(); }},
};
INSTANTIATE_TEST_SUITE_P(Sports, TallovarLongNames, ::testing::ValuesIn(kSports),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
