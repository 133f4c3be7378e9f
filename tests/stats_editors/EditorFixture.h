#pragma once
// A statistics editor over a fresh program folder (demo rows and art), the
// game's teams as the set-up leaves them, one screen and dialogs answered by
// script; its console beside it where a test opens one. Every window
// closes after each test and no clock timer is left behind. An editor reads its
// row again on its own only where a test asks it to: those reads come at the
// machine's pace, and would meet the statements a test counts or fails.
#include "framework/base/Text.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/shell/Sports.h"
#include "tallovar/stats_editors/StatsEditor.h"
#include "tallovar/stats_editors/wdw_Stats_Basketball.h"
#include "tallovar/stats_editors/wdw_Stats_Football.h"
#include "tests/consoles/ConsoleFixture.h"

// The console fixture's set-up and tear-down, for whichever console a test opens.
class EditorTest : public ConsoleTestOf<ScoreConsole> {
 protected:
  void SetUp() override {
    ConsoleTestOf::SetUp();
    Scripts::PeriodTime = 15;
    Scripts::Home = "Marrowfield Comets";
    Scripts::Away = "St. Orlan's Harriers";  // as typed at set-up; stored with "^"
    for (const char* sport : {"Football", "Basketball"})
      registry::SetMaker(registry::Role::StatsEditor, sport, FindSport(sport)->statsEditor);
    stats_editors::testing::SetLookAgainEvery(0);
  }
  void TearDown() override {
    ConsoleTestOf::TearDown();
    stats_editors::testing::SetLookAgainEvery(-1);
  }

  // A sport's console as a game start leaves it: on-air window first, the
  // demo teams' short names on its radios.
  template <class Console>
  static Console& OpenConsole(const char* sport) {
    fw::Single<wdw_Scoreboard>();
    auto& console = fw::Single<Console>();
    GameTeams teams;
    teams.homeShort = "marr";
    teams.awayShort = "sto";
    console.PresentTeams(teams, FindSport(sport)->teamControls);
    ui::Settle();
    return console;
  }
  static wdw_ScoreControl_Football& OpenFootballConsole() { return OpenConsole<wdw_ScoreControl_Football>("Football"); }
  static wdw_ScoreControl_Basketball& OpenBasketballConsole() {
    return OpenConsole<wdw_ScoreControl_Basketball>("Basketball");
  }

  // The editor as its console's button shows it, and the stores and the
  // refresh that follow a click run.
  static fw::Window& ShowEditorFrom(fw::Window& console, const char* sport) {
    ui::Click(console.Find("btn_editstats"));
    ui::Settle();
    ui::AwaitDatabase();
    fw::Window* editor = registry::IfOpen(registry::Role::StatsEditor, sport);
    if (!editor) throw std::runtime_error("no editor came up");
    return *editor;
  }

  static QString text(const fw::Window& window, const char* label) { return window.Get<fw::Label>(label).Text(); }
  static QString caption(const fw::Window& window, const char* group) {
    return window.Get<fw::GroupBox>(group).Caption();
  }
  // The console's statistics preview, as the operator reads it.
  static QString preview(const fw::Window& console) { return fw::Shown(console.Get<fw::Label>("txt_stats").Text()); }
  static fw::ComboBox& playerBox(const fw::Window& editor) { return editor.Get<fw::ComboBox>("cbx_editstatsplayer"); }
  static QStringList rows(const fw::RowList& list) {
    QStringList all;
    for (int i = 0; i < list.ListCount(); ++i) all << list.List(i);
    return all;
  }
  // A real click on an arrow, then its store and the console's refresh.
  static void clickArrow(const fw::Window& editor, const char* arrows, bool up) {
    ui::ClickArrow(editor.Find(arrows), up);
    ui::Settle();
    ui::AwaitDatabase();
  }
  static void clickArrow(const fw::Window& editor, const char* arrows, bool up, int times) {
    for (int i = 0; i < times; ++i) clickArrow(editor, arrows, up);
  }
  // Chooses a row of the player box as the operator does from its list.
  static void choosePlayer(const fw::Window& editor, const QString& player) {
    auto& box = playerBox(editor);
    const int row = rows(box).indexOf(player);
    if (row < 0) throw std::runtime_error("no such player in the list: " + player.toStdString());
    box.SetListIndex(row);
    ui::Settle();
    ui::AwaitDatabase();
  }

  // The game figures s1..s9 of a stored row, joined by "|".
  QString figures(const QString& table, const QString& first, const QString& last, const QString& team) const {
    return folder.value(QString("SELECT s1||'|'||s2||'|'||s3||'|'||s4||'|'||s5||'|'||s6||'|'||s7||'|'||s8||'|'||s9 "
                                "FROM %1 WHERE FirstName='%2' AND LastName='%3' AND Team='%4' ORDER BY rowid LIMIT 1")
                            .arg(table, first, last, team));
  }
};
