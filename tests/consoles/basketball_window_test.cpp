// The basketball console as a window: its design and control table, its
// opening and closing, the clock editor in its preview and the preview timer.
#include <QApplication>

#include "tallovar/base/WindowRegistry.h"
#include "tallovar/onair/Clock.h"
#include "tests/consoles/BasketballFixture.h"

namespace {

using WindowTest = BasketballTest;

// Collects every entry of a row list, from index 0 up to ListCount, in order, so a whole popup or
// combo box compares against one QStringList; an empty list gives an empty QStringList.
QStringList Rows(const fw::RowList& list) {
  QStringList rows;
  for (int i = 0; i < list.ListCount(); ++i) rows << list.List(i);
  return rows;
}

TEST_F(WindowTest, OpensWithItsDesignAndPublishesItself) {
  auto& c = Open();
  EXPECT_EQ(c.Title(), "Scoreboard Control - Basketball");
  EXPECT_EQ(c.Width(), 647);
  EXPECT_EQ(c.Height(), 439);
  // Counts every control in the design, so adding or removing a control in the basketball design
  // must change this number.
  EXPECT_EQ(c.Controls().size(), 99u);
  // The console publishes itself in four places: the shared main menu bar, the two Scripts globals
  // and the registry under the Console role with the name "Basketball".
  EXPECT_EQ(c.menuBar(), &MainMenu::Instance());
  EXPECT_EQ(Scripts::wdw_control, "Basketball");
  EXPECT_EQ(Scripts::CurrentWindow.get(), &c);
  EXPECT_EQ(registry::IfOpen(registry::Role::Console, "Basketball"), &c);

  // The preview clock and all three on-air clocks start from the same twenty-minute value before
  // anything runs.
  EXPECT_EQ(text("txt_time"), "20:00");
  for (const char* clock : {"txt_time", "txt_timeFS", "txt_timecom"}) EXPECT_EQ(onAirText(clock), "20:00");
  EXPECT_TRUE(onAirCanvas("cvs_yardage").Visible());
  // Rows turns the popup's entries into a list so the five quarters are checked in order, with the
  // first one selected.
  EXPECT_EQ(Rows(c.Get<fw::PopupMenu>("popm_qtr")), QStringList({"1ST", "2ND", "3RD", "4TH", "OT"}));
  EXPECT_EQ(c.Get<fw::PopupMenu>("popm_qtr").Text(), "1ST");
  EXPECT_EQ(Rows(box("cbx_sponsor")), QStringList({"Fenmoor Savings Bank", "Halvard Motors", "Quillon's Pizza Barn"}));

  const std::pair<const char*, const char*> captions[] = {{"btn_RunClock", "Run Clock"},
                                                          {"btn_hidescoreboard", "Hide Scoreboard"},
                                                          {"btn_fadescore", "Fade In Score"},
                                                          {"btn_deadtime", "Dead-Time On"},
                                                          {"btn_stats", "Show"},
                                                          {"btn_sponsor", "Show"},
                                                          {"btn_to", "TO On"},
                                                          {"btn_FullScreen", "Full Screen"},  // one screen: the air opens as a window
                                                          {"btn_editstats", "Show Stats Editor"},
                                                          {"btn_edittime", "X"},
                                                          {"btn_homep3", "Home+3"},
                                                          {"btn_Awaym1", "Away-1"},
                                                          {"btn_Half", "HALF"},
                                                          {"btn_Final", "FINAL"}};
  // Streaming the button name into each failing expectation tells which of the fourteen captions
  // differs.
  for (const auto& [button, shown] : captions) EXPECT_EQ(caption(button), shown) << button;
  EXPECT_TRUE(c.Get<fw::PushButton>("btn_RunClock").IsDefault());
  // FindOrNull gives nullptr for a name the design lacks, where Find or Get would be used only for
  // names it has.
  EXPECT_EQ(c.FindOrNull("btn_homep6"), nullptr);  // no sixes in basketball
  EXPECT_EQ(c.Get<fw::Canvas>("Canvas1").Backdrop(), Pictures::basketball());
  EXPECT_EQ(c.Get<fw::Timer>("Timer1").Mode(), 2);
  EXPECT_EQ(c.Get<fw::Timer>("Timer1").Period(), 10);
  for (const char* counter : {"to_home", "to_away"}) EXPECT_EQ(text(counter), "5");
  EXPECT_EQ(text("txt_Quarter"), "1ST");
}

TEST_F(WindowTest, PlacesItsControlsInTheirContainers) {
  const Place places[] = {
      {"rect_Scoreboard1", {339, 5, 296, 121}, "", true},
      {"txt_time", {481, 92, 120, 26}, "rect_Scoreboard1", true},
      {"btn_timeup", {591, 95, 10, 10}, "rect_Scoreboard1", true},
      {"edit_minutes", {490, 92, 42, 28}, "rect_Scoreboard1", false},
      {"to_away", {411, 73, 10, 13}, "rect_Scoreboard1", true},
      {"BevelButton2", {376, 74, 10, 10}, "rect_Scoreboard1", true},
      {"btn_Awayp1", {293, 161, 103, 20}, "gbx_scorecontrol", true},
      {"btn_homem3", {403, 280, 103, 20}, "gbx_scorecontrol", true},
      {"btn_hidescoreboard", {136, 73, 104, 28}, "gbx_movescoreboard", true},
      {"btn_deadtime", {9, 65, 110, 28}, "gbx_commercialcontrol", true},
      {"Canvas1", {546, 287, 59, 62}, "gbx_ClockControl", true},
      {"arw_qtrdown", {356, 345, 10, 10}, "GroupBox2", true},
      {"rbtn_manual", {123, 265, 61, 20}, "group_lt", true},
      {"rbtn_dropdown", {15, 213, 92, 20}, "GroupBox1", true},
      {"group_ddoptions", {194, 189, 87, 163}, "GroupBox4", false},
      {"rbtn_s6", {197, 323, 77, 20}, "group_ddoptions", true},
      {"edit_custom", {89, 160, 186, 22}, "GroupBox4", false},
      {"cbx_statsplayer", {89, 136, 186, 20}, "GroupBox4", true},
      {"rbtn_toboth", {248, 60, 81, 17}, "GroupBox8", true},
      {"cbx_sponsor", {17, 392, 478, 20}, "GroupBox9", true},
  };
  auto& c = Open();
  // Showing the window first matters because the visibility checks below read the widget's
  // isVisible, which Qt reports as false for any widget whose window is not shown.
  c.Show();
  ExpectPlaces(c, places);
  // The seven stats-bar options show only with their group.
  EXPECT_FALSE(c.Find("rbtn_s1").widget()->isVisible());
  // Showing the group makes its options visible, and hiding it again puts the design state back
  // for the checks that follow.
  c.Find("group_ddoptions").SetVisible(true);
  EXPECT_TRUE(c.Find("rbtn_s1").widget()->isVisible());
  c.Find("group_ddoptions").SetVisible(false);
  // The seconds field stays disabled until the clock editor opens, and both editor fields take at
  // most two characters.
  EXPECT_FALSE(c.Find("edit_seconds").Enabled());
  EXPECT_EQ(field("edit_seconds").LimitText(), 2);
  EXPECT_EQ(field("edit_minutes").LimitText(), 2);
  EXPECT_EQ(c.FindOrNull("txt_nothing"), nullptr);
}

// Radio buttons exclude each other only within their container.
TEST_F(WindowTest, RadioGroupsStayApart) {
  Open();
  // Choosing rbtn_dropdown and rbtn_s1 must clear only their own neighbours; the buttons in other
  // containers keep the values checked below.
  radio("rbtn_dropdown").SetValue(true);
  radio("rbtn_s1").SetValue(true);
  EXPECT_FALSE(radio("rbtn_custom").Value());
  EXPECT_TRUE(radio("rbtn_game").Value());
  EXPECT_FALSE(radio("rbtn_lowerthird").Value());
  EXPECT_TRUE(radio("rbtn_statshome").Value());
  EXPECT_TRUE(radio("rbtn_tohome").Value());
}

// The clock editor takes the preview clock's place, arrows and all.
TEST_F(WindowTest, TheClockEditorReplacesThePreviewClockAndItsArrows) {
  auto& c = Open();
  c.Show();
  onAir().Minutes = 9;
  onAir().Seconds = 5;
  // With the clock at 9 minutes 5 seconds, opening the editor shows the minutes as "9" and the
  // seconds zero-padded to "05".
  Scripts::ShowClock("9:05");
  click("btn_edittime");
  // While the editor is open the button's caption is empty; closing it restores "X".
  EXPECT_EQ(caption("btn_edittime"), "");
  for (const char* hidden : {"txt_time", "btn_timeup", "btn_timedown"})
    EXPECT_FALSE(c.Find(hidden).Visible()) << hidden;
  EXPECT_TRUE(field("edit_minutes").Visible());
  EXPECT_EQ(field("edit_minutes").Text(), "9");
  EXPECT_EQ(field("edit_seconds").Text(), "05");

  // Typing 12 and 3 and closing the editor commits the time: the air shows "12:03" and Seconds
  // holds 3.5, half a second past the typed value.
  field("edit_minutes").SetText("12");
  field("edit_seconds").SetText("3");
  click("btn_edittime");
  EXPECT_EQ(onAirText("txt_time"), "12:03");
  EXPECT_EQ(onAir().Minutes, 12);
  EXPECT_DOUBLE_EQ(onAir().Seconds, 3.5);
  for (const char* shown : {"txt_time", "btn_timeup", "btn_timedown"}) EXPECT_TRUE(c.Find(shown).Visible()) << shown;
  EXPECT_FALSE(field("edit_seconds").Enabled());

  // The arrows step the on-air clock; the preview follows at the next tick.
  click("btn_timeup");
  EXPECT_EQ(onAirText("txt_timeFS"), "12:04");
  click("btn_timedown");
  click("btn_timedown");
  EXPECT_EQ(onAirText("txt_time"), "12:02");
  // The preview still shows its design value, because only a preview firing copies the on-air
  // clock; firePreview does that at once.
  EXPECT_EQ(text("txt_time"), "20:00");
  firePreview();
  EXPECT_EQ(text("txt_time"), "12:02");
}

// The preview mirrors the on-air clock and scores, also before the console is shown.
TEST_F(WindowTest, ThePreviewTimerCopiesTheOnAirClockAndScores) {
  Open();
  onAir().Get<fw::Label>("txt_homescore").SetText("41");
  onAir().Get<fw::Label>("txt_awayscore").SetText("39");
  Scripts::ShowClock("3:21");
  // No firePreview here: the wait passes only if the preview timer fires by itself while the
  // console is open but not shown.
  EXPECT_TRUE(ui::Await([] { return text("txt_time") == "3:21"; }));  // the preview timer runs
  EXPECT_EQ(text("txt_HomeScore"), "41");
  EXPECT_EQ(text("txt_AwayScore"), "39");
  EXPECT_EQ(text("txt_time"), "3:21");
}

// Closing ends the game: the clock timer, the statistics editor (when there
// is one) and the on-air window go, and nothing is created to be closed.
TEST_F(WindowTest, ClosingEndsTheGame) {
  Open();
  click("btn_RunClock");
  ASSERT_NE(Scripts::TimerRef, 0);
  // A bare built window enrolled under the StatsEditor role gives Close an editor to close.
  auto* editor = new fw::Window;  // stands in for the statistics editor
  editor->Build();
  registry::Enrol(registry::Role::StatsEditor, "Basketball", *editor);
  console().Close();
  // Settle lets the pending closes run before the timer reference, globals, registry and window
  // count are checked.
  ui::Settle();
  EXPECT_EQ(Scripts::TimerRef, 0);
  EXPECT_FALSE(Scripts::CurrentWindow);
  EXPECT_EQ(registry::IfOpen(registry::Role::StatsEditor, "Basketball"), nullptr);
  EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>(), nullptr);
  // A count of zero means the console, the editor and the on-air window are all gone.
  EXPECT_EQ(fw::WindowCount(), 0);

  // Without an editor or an on-air window nothing is created.
  Open();
  // The on-air window is closed first, so closing the console then has neither an editor nor an
  // air window to close, and the count shows it opened none.
  onAir().Close();
  ui::Settle();
  console().Close();
  ui::Settle();
  EXPECT_EQ(fw::WindowCount(), 0);

  // The next console starts from its design.
  auto& next = Open();
  EXPECT_EQ(next.Get<fw::PopupMenu>("popm_qtr").ListCount(), 5);
  EXPECT_EQ(caption("btn_to"), "TO On");
}

TEST_F(WindowTest, WithoutTheDatabaseItStillOpens) {
  // With the database gone, opening shows the not-connected message and fills no sponsors; the
  // quarters and the clock still come from the design.
  folder.removeDatabase();
  auto& c = Open();
  ASSERT_FALSE(dialogs.messages().isEmpty());
  EXPECT_TRUE(dialogs.messages().first().startsWith("The Database is Not Connected"));
  EXPECT_EQ(box("cbx_sponsor").ListCount(), 0);
  EXPECT_EQ(c.Get<fw::PopupMenu>("popm_qtr").ListCount(), 5);
  EXPECT_EQ(text("txt_time"), "20:00");
  // Clears the recorded message so it does not carry over to later checks.
  dialogs.clear();
}

TEST_F(WindowTest, ABackgroundClickGivesTheKeysBackAndChangeSportStaysEnabled) {
  auto& c = Open();
  c.Show();
  // A space typed into the sponsor box goes into the box and does not toggle the clock.
  ui::Type(c.Find("cbx_sponsor"), "A ");
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");  // the blank stayed in the box
  // A click on bare background at (640, 135) moves focus to the content widget, so the next Space
  // goes to the keyboard map and runs the clock.
  QTest::mouseClick(c.Content(), Qt::LeftButton, Qt::NoModifier, QPoint(640, 135));
  EXPECT_EQ(QApplication::focusWidget(), c.Content());
  ui::Key(c, Qt::Key_Space);
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");

  // EnableMenuItems turns ChangeSport back on even after it was turned off.
  c.ChangeSport().Enabled = false;
  c.EnableMenuItems();
  EXPECT_TRUE(c.ChangeSport().Enabled);
  EXPECT_EQ(c.FileQuit().Name, "FileQuit");
}

}  // namespace
