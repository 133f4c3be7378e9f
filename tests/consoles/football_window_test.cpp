// The football console as a window: its design, its opening and closing,
// the focus that lets keys reach its keyboard map, and its preview.
#include <QApplication>
#include <QLineEdit>
#include <map>

#include "tallovar/base/WindowRegistry.h"
#include "tallovar/onair/Clock.h"
#include "tests/consoles/ConsoleFixture.h"

namespace {

using FootballWindow = FootballTest;

// Stands in for the football statistics editor, which enrols under its sport.
class StandInEditor : public fw::Window {
 protected:
  // Layout gives the window its title and size; OnOpen enrols it as the Football statistics
  // editor, and through that enrolment the closing test expects the console's close to reach and
  // close it.
  void Layout() override { ApplyRecord({.title = "Football Stats Editor", .width = 200, .height = 100}); }
  void OnOpen() override { registry::Enrol(registry::Role::StatsEditor, "Football", *this); }
};

// Copies each row text of a popup menu or combo box in index order, from 0 up to ListCount() - 1;
// an empty list gives an empty QStringList.
QStringList Rows(const fw::RowList& list) {
  QStringList rows;
  for (int i = 0; i < list.ListCount(); ++i) rows << list.List(i);
  return rows;
}

TEST_F(FootballWindow, OpensWithItsDesignAndPublishesItself) {
  // Set before Open because the console's clock text is read at opening: 15 gives "15:00" on the
  // console and on all three on-air clocks.
  Scripts::PeriodTime = 15;
  wdw_ScoreControl_Football& c = Open();
  EXPECT_EQ(c.Title(), "Scoreboard Control - Football");
  EXPECT_EQ(c.Width(), 936);
  EXPECT_EQ(c.Height(), 433);
  // The kind counts checked in PlacesItsControlsInTheirContainers add up to 126, so five of these
  // 131 controls are of kinds not counted there.
  EXPECT_EQ(c.Controls().size(), 131u);
  EXPECT_EQ(c.distance, 10);
  // Opening publishes the console in three places: the sport name, the current window and the
  // registry's Console role for Football.
  EXPECT_EQ(Scripts::wdw_control, "Football");
  EXPECT_EQ(Scripts::CurrentWindow.get(), &c);
  EXPECT_EQ(registry::IfOpen(registry::Role::Console, "Football"), &c);
  EXPECT_TRUE(c.menuBar());

  EXPECT_EQ(text("txt_time"), "15:00");
  for (const char* clock : {"txt_time", "txt_timeFS", "txt_timecom"}) EXPECT_EQ(onAirText(clock), "15:00");
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
  EXPECT_TRUE(onAirCanvas("cvs_yardage").Visible());

  EXPECT_EQ(Rows(c.Get<fw::PopupMenu>("popm_down")), QStringList({"1ST", "2ND", "3RD", "4TH"}));
  EXPECT_EQ(Rows(c.Get<fw::PopupMenu>("popm_qtr")), QStringList({"1ST", "2ND", "3RD", "4TH"}));
  EXPECT_EQ(c.Get<fw::PopupMenu>("popm_down").Text(), "1ST");
  EXPECT_EQ(c.Get<fw::PopupMenu>("popm_qtr").Text(), "1ST");
  const QStringList distances = Rows(c.Get<fw::ComboBox>("cbx_distance"));
  EXPECT_EQ(distances.size(), 12);
  EXPECT_EQ(distances.first(), "10");
  // The 12 distances start at "10"; mid(9) takes rows 9, 10 and 11, so "1" is the last number
  // before "inches" and "GOAL".
  EXPECT_EQ(distances.mid(9), QStringList({"1", "inches", "GOAL"}));
  EXPECT_EQ(c.Get<fw::ComboBox>("cbx_distance").Text(), "10");
  const QStringList yardLines = Rows(c.Get<fw::ComboBox>("cbx_yardline"));
  // Yard lines run from 50 down to 1, yet the chosen one is 20 and not the first row.
  EXPECT_EQ(yardLines.size(), 50);
  EXPECT_EQ(yardLines.first(), "50");
  EXPECT_EQ(yardLines.last(), "1");
  EXPECT_EQ(c.Get<fw::ComboBox>("cbx_yardline").Text(), "20");
  EXPECT_EQ(Rows(c.Get<fw::PopupMenu>("popm_position")), QStringList({"QB", "RB", "WR", "TE", "K", "All Def."}));
  EXPECT_EQ(c.Get<fw::PopupMenu>("popm_position").Text(), "QB");
  EXPECT_EQ(Rows(c.Get<fw::ComboBox>("cbx_sponsor")),
            QStringList({"Fenmoor Savings Bank", "Halvard Motors", "Quillon's Pizza Barn"}));

  // "1 && 10" is the caption as stored; Qt shows a doubled ampersand as one, as the check at the
  // end of the next test confirms.
  const std::pair<const char*, const char*> captions[] = {
      {"btn_flag", "Flag On"},
      {"btn_challenge", "Chal. On"},
      {"btn_Refreshyardline", "Show"},
      {"btn_downrefresh", "Show"},
      {"btn_ShowPlay", "Show"},
      {"btn_firstdown", "1 && 10"},
      {"btn_hidescoreboard", "Hide Scoreboard"},
      {"btn_fadescore", "Fade In Score"},
      {"btn_deadtime", "Dead-Time On"},
      {"btn_FullScreen", "Full Screen"},  // one screen: the air opens as a window
      {"btn_edittime", "X"},
      {"btn_to", "TO On"},
      {"btn_sponsor", "Show"},
      {"btn_stats", "Show"},
      {"btn_editstats", "Show Stats Editor"},
      {"btn_homep6", "Home+6"},
      {"btn_Awaym3", "Away-3"},
  };
  // Each failed caption names its button, so one run lists every mismatch.
  for (const auto& [button, shown] : captions) EXPECT_EQ(caption(button), shown) << button;
  EXPECT_TRUE(c.Get<fw::PushButton>("btn_RunClock").IsDefault());
  for (const char* on :
       {"rbtn_ownyardline", "rbtn_tohome", "rbtn_statshome", "rbtn_game", "rbtn_lowerthird", "rbtn_custom"})
    EXPECT_TRUE(c.Get<fw::RadioButton>(on).Value()) << on;
  EXPECT_EQ(text("to_home"), "3");
  EXPECT_EQ(text("to_away"), "3");
  EXPECT_EQ(c.Get<fw::Shape>("homepossession").FillColor(), QColor(0x78, 0x41, 0x0F));
  EXPECT_EQ(c.Get<fw::Shape>("awaypossession").FillColor(), QColor(0xF0, 0xF0, 0xF0));
  EXPECT_EQ(c.Get<fw::Canvas>("Canvas1").Backdrop(), Pictures::football());
  EXPECT_EQ(c.Get<fw::Timer>("Timer1").Mode(), 2);
  EXPECT_EQ(c.Get<fw::Timer>("Timer1").Period(), 10);

  // Before any click the statistics-bar choices and the custom field are out of sight.
  EXPECT_FALSE(c.Find("group_ddoptions").Visible());
  EXPECT_FALSE(c.Find("edit_custom").Visible());
  // Fails if the minutes field is either visible or enabled; it must be neither.
  EXPECT_FALSE(c.Find("edit_minutes").Visible() || c.Find("edit_minutes").Enabled());
  EXPECT_EQ(c.Get<fw::EditField>("edit_seconds").LimitText(), 2);

  // A second reference runs nothing and gives the same console.
  c.distance = 4;
  // fw::Single returns the open console without running its opening again: distance keeps the 4
  // set here instead of going back to 10, and the quarter menu keeps 4 rows rather than being
  // filled a second time.
  EXPECT_EQ(&fw::Single<wdw_ScoreControl_Football>(), &c);
  EXPECT_EQ(c.distance, 4);
  EXPECT_EQ(c.Get<fw::PopupMenu>("popm_qtr").ListCount(), 4);
}

TEST_F(FootballWindow, PlacesItsControlsInTheirContainers) {
  Open();
  // Each entry gives a control, its rectangle and the container it must sit in; an empty container
  // is used for controls placed straight on the window, such as GroupBox6, which itself holds
  // btn_flag.
  const Place places[] = {
      {"GroupBox6", {454, 234, 91, 73}, ""},
      {"btn_flag", {460, 253, 79, 23}, "GroupBox6"},
      {"cbx_yardline", {319, 253, 51, 20}, "GroupBox5"},
      {"rect_Scoreboard1", {632, 8, 296, 121}, ""},
      {"txt_time", {774, 95, 120, 26}, "rect_Scoreboard1"},
      {"btn_timeup", {884, 98, 10, 10}, "rect_Scoreboard1"},
      {"homepossession", {653, 53, 21, 11}, "rect_Scoreboard1"},
      {"to_away", {705, 76, 10, 13}, "rect_Scoreboard1"},
      {"btn_Awaym6", {570, 304, 103, 20}, "gbx_scorecontrol"},
      {"btn_homem6", {682, 306, 103, 20}, "gbx_scorecontrol"},
      {"btn_hidescoreboard", {422, 77, 104, 28}, "gbx_movescoreboard"},
      {"Canvas1", {842, 354, 59, 62}, "gbx_ClockControl"},
      {"arw_distdown", {494, 187, 14, 10}, "GroupBox4"},
      {"rbtn_toboth", {543, 66, 77, 17}, "GroupBox8"},
      {"cbx_sponsor", {310, 393, 375, 20}, "GroupBox9"},
      {"rbtn_bio", {130, 205, 42, 20}, "group_lt"},
      {"rbtn_dropdown", {22, 176, 92, 20}, "GroupBox11"},
      {"rbtn_custom", {204, 153, 77, 21}, "group_ddoptions"},
      {"edit_custom", {21, 125, 259, 22}, "GroupBox10"},
      {"btn_ShowPlay", {357, 332, 152, 22}, "GroupBox1"},
  };
  ExpectPlaces(console(), places);
  // Every kind in its number.
  std::map<fw::Kind, int> kinds;
  // operator[] starts each kind missing from the map at 0, so a kind with no controls reads 0
  // instead of failing.
  for (const auto& control : console().Controls()) ++kinds[control->kind()];
  EXPECT_EQ(kinds[fw::Kind::BevelButton], 41);
  EXPECT_EQ(kinds[fw::Kind::Arrow], 20);
  EXPECT_EQ(kinds[fw::Kind::RadioButton], 20);
  EXPECT_EQ(kinds[fw::Kind::Label], 18);
  EXPECT_EQ(kinds[fw::Kind::GroupBox], 15);
  EXPECT_EQ(kinds[fw::Kind::ComboBox], 4);
  EXPECT_EQ(kinds[fw::Kind::PopupMenu], 3);
  EXPECT_EQ(kinds[fw::Kind::EditField], 3);
  EXPECT_EQ(kinds[fw::Kind::Oval], 2);
  // "1 && 10" reads with one ampersand.
  EXPECT_EQ(console().Get<fw::PushButton>("btn_firstdown").widget()->property("text").toString().count('&'), 2);
}

TEST_F(FootballWindow, AnUnreachableDatabaseStillOpensTheConsoleWithItsFixedLists) {
  // The messages are cleared after the removal so that only what opening says is checked; contains
  // is used because opening may say more, and the join prints all of it on failure.
  folder.removeDatabase();
  dialogs.clear();
  auto& c = Open();
  EXPECT_TRUE(dialogs.messages().contains("The Database is Not Connected: " + folder.databaseMissing()))
      << dialogs.messages().join(" | ").toStdString();
  dialogs.clear();
  // The sponsors come from the database, so the list is empty, while the 12 distances are fixed
  // and still there.
  EXPECT_EQ(c.Get<fw::ComboBox>("cbx_sponsor").ListCount(), 0);
  EXPECT_EQ(c.Get<fw::ComboBox>("cbx_distance").ListCount(), 12);
  EXPECT_EQ(text("txt_time"), "20:00");
}

TEST_F(FootballWindow, ClosingEndsTheGameAndItsEditorButCreatesNothing) {
  auto& c = Open();
  // Running the clock first checks that the close also ends a running clock: TimerRef reads 0
  // afterwards.
  click("btn_RunClock");
  // Hiding the editor checks that it is closed even when not on screen.
  fw::Single<StandInEditor>().Hide();  // a hidden editor closes too
  c.Close();
  // Lets closes that are carried out later finish before the window counts are read.
  ui::Settle();
  EXPECT_FALSE(fw::IfOpen<wdw_ScoreControl_Football>());
  EXPECT_FALSE(fw::IfOpen<wdw_Scoreboard>());
  EXPECT_EQ(Scripts::CurrentWindow.get(), nullptr);
  // The current window is cleared, but the sport name stays "Football".
  EXPECT_EQ(Scripts::wdw_control, "Football");
  EXPECT_EQ(Scripts::TimerRef, 0);
  EXPECT_FALSE(fw::IfOpen<StandInEditor>());
  EXPECT_EQ(fw::WindowCount(), 0);
}

TEST_F(FootballWindow, ClosingWithoutAnEditorCreatesNone) {
  // Without an editor, the close must not open one to close it: no window is left.
  Open().Close();
  ui::Settle();
  EXPECT_EQ(fw::WindowCount(), 0);
}

TEST_F(FootballWindow, ABackgroundClickGivesTheKeysBackToTheMap) {
  auto& c = Open();
  c.Show();
  // Typing a space into the sponsor box leaves the focus there, where the key does not reach the
  // keyboard map.
  ui::Type(c.Find("cbx_sponsor"), " ");
  // A click on the window's background hands the focus to its content widget; the Space that
  // follows then reaches the map and starts the clock, turning the caption to "Stop Clock".
  QTest::mouseClick(c.Content(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 425));
  EXPECT_EQ(QApplication::focusWidget(), c.Content());
  ui::Key(c, Qt::Key_Space);
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
}

TEST_F(FootballWindow, ThePreviewMirrorsClockScoresAndTheYardageText) {
  Open();
  // The on-air texts are set by hand and firePreview copies them to the console, so each console
  // text must equal what was set on air.
  onAir().Get<fw::Label>("txt_yardage").SetText("2ND && 7");
  onAir().Get<fw::Label>("txt_homescore").SetText("14");
  Scripts::ShowClock("9:59");
  firePreview();
  EXPECT_EQ(text("txt_distance"), "2ND && 7");
  EXPECT_EQ(text("txt_HomeScore"), "14");
  EXPECT_EQ(text("txt_time"), "9:59");
}

}  // namespace
