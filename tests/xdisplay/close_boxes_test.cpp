// The close boxes of a game's windows under a window manager, in each order an
// operator may press them: the game on air stays as it was until the console
// ends it, and nothing counted is lost.
#include <QImage>
#include <QStringList>
#include <map>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "tallovar/base/Captions.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

enum class Box { Air, Editor, Console };

struct Game {
  const char* sport;
  const char* home;  // the home score after Ctrl+Up
  // The editor's arrow clicked once, and the stored count it raises.
  const char* arrows;
  const char* storedCount;
};
const Game kBasic{"Basic", "1", nullptr, nullptr};
const Game kBasketball{"Basketball", "2", "UpDownArrows5", "SELECT s7 FROM Basketball WHERE LastName='Achterberg'"};
const Game kFootball{"Football", "6", "arw_s6", "SELECT s6 FROM Football WHERE LastName='Keswick'"};

struct Case {
  Game game;
  std::vector<Box> order;
};

std::string Name(const Case& c) {
  std::string name = c.game.sport;
  for (Box box : c.order) name += box == Box::Air ? "_Air" : box == Box::Editor ? "_Editor" : "_Console";
  return name;
}

void PrintTo(const Case& c, std::ostream* out) { *out << Name(c); }

// What is on air, read by label.
const char* const kOnAirLabels[] = {"txt_homescore",   "txt_awayscore", "txt_time",      "txt_quarter",
                                    "txt_home",        "txt_away",      "txt_homeFS",    "txt_awayFS",
                                    "txt_HomeScoreFS", "txt_timeFS",    "txt_networkFS", "txt_locationFS"};

class CloseBoxes : public TallovarOnX, public ::testing::WithParamInterface<Case> {
 protected:
  static std::map<QString, QString> ReadAir() {
    std::map<QString, QString> labels;
    for (const char* label : kOnAirLabels) labels[label] = OnAir(label);
    return labels;
  }
  // Whether the console's preview shows the clock and scores on air.
  static bool PreviewFollows(const ScoreConsole& console) {
    const auto shows = [&](const char* preview, const char* onAir) {
      return console.Get<fw::Label>(preview).Text() == OnAir(onAir);
    };
    return shows("txt_time", "txt_time") && shows("txt_HomeScore", "txt_homescore") &&
           shows("txt_AwayScore", "txt_awayscore");
  }
};

TEST_P(CloseBoxes, TheGameOnAirStaysUntilTheConsoleEndsIt) {
  ASSERT_TRUE(xdisplay::HasWindowManager());
  const Case& c = GetParam();
  const bool editorToo = c.game.arrows != nullptr;
  ScoreConsole* console = nullptr;
  fw::Window* editor = nullptr;
  if (editorToo) {  // the editor shown, as the operator counts in it
    const auto started = StartGameWithEditor(c.game.sport);
    console = &started.console;
    editor = &started.editor;
    xdisplay::Focus(*console);
  } else {
    console = &StartGame<wdw_ScoreControl>(c.game.sport);
  }
  RunAndStopTheClockByKey(*console);
  ScoreByKeyAndByClick(*console, c.game.home);
  // A statistic counted just before the boxes are pressed: its store may still be out.
  if (editorToo) xdisplay::ClickArrow(editor->Find(c.game.arrows), true);

  wdw_Scoreboard* air = fw::IfOpen<wdw_Scoreboard>();
  const std::weak_ptr<void> airOpen = air->LifeToken();
  const std::map<QString, QString> onAir = ReadAir();
  const QImage picture = ui::Grab(*air);
  for (Box box : c.order) {
    if (box == Box::Air) {
      xdisplay::CloseBox(*air);
      ui::Settle();
      ASSERT_FALSE(airOpen.expired()) << "the on-air window stays open";
      ASSERT_EQ(fw::IfOpen<wdw_Scoreboard>(), air);
      EXPECT_TRUE(air->Visible());
      EXPECT_EQ(ReadAir(), onAir);
      EXPECT_TRUE(ui::Grab(*air) == picture) << "the picture on air is as it was";
      EXPECT_TRUE(xdisplay::Await([&] { return PreviewFollows(*console); }, "the preview"));
      static bool shot = false;
      if (!std::exchange(shot, true)) xdisplay::ScreenshotDesktop("on_air_after_its_close_box");
      // The clock runs on from where it stood, on the same air.
      xdisplay::Focus(*console);
      RunAndStopTheClockByKey(*console);
      EXPECT_NE(OnAir("txt_time"), onAir.at("txt_time"));
      EXPECT_EQ(OnAir("txt_homescore"), c.game.home);
    } else if (box == Box::Editor) {
      xdisplay::CloseBox(*editor);
      EXPECT_EQ(registry::IfOpen(registry::Role::StatsEditor, c.game.sport), nullptr);
      EXPECT_EQ(console->Get<fw::PushButton>("btn_editstats").Caption(), caption::ShowStatsEditor);
      EXPECT_FALSE(airOpen.expired());
      EXPECT_EQ(OnAir("txt_homescore"), c.game.home);
    } else {
      xdisplay::CloseBox(*console);
      ui::Settle();
      // The console ends the game: its editor and the air go with it, and
      // nothing opens an on-air window again.
      EXPECT_TRUE(airOpen.expired());
      EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>(), nullptr);
      EXPECT_EQ(registry::IfOpen(registry::Role::StatsEditor, c.game.sport), nullptr);
      EXPECT_EQ(registry::IfOpen(registry::Role::Console, c.game.sport), nullptr);
      EXPECT_NE(fw::IfOpen<wdw_SelectSport>(), nullptr) << "the set-up window is back";
    }
  }
  ui::AwaitDatabase();
  if (editorToo) {
    EXPECT_EQ(folder.value(c.game.storedCount), "1") << "the count is stored";
  }
}

INSTANTIATE_TEST_SUITE_P(EachSportAndOrder, CloseBoxes,
                         ::testing::Values(Case{kBasic, {Box::Air, Box::Console}}, Case{kBasic, {Box::Console}},
                                           Case{kBasketball, {Box::Air, Box::Editor, Box::Console}},
                                           Case{kBasketball, {Box::Editor, Box::Air, Box::Console}},
                                           Case{kBasketball, {Box::Air, Box::Console}},
                                           Case{kBasketball, {Box::Console}},
                                           Case{kFootball, {Box::Air, Box::Editor, Box::Console}},
                                           Case{kFootball, {Box::Editor, Box::Air, Box::Console}},
                                           Case{kFootball, {Box::Air, Box::Console}}, Case{kFootball, {Box::Console}}),
                         [](const ::testing::TestParamInfo<Case>& info) { return Name(info.param); });

}  // namespace
