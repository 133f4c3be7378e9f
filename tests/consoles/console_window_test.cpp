// The general console as a window: its design, its opening and closing, the
// focus that lets keys reach its keyboard map, and the on-air window's keys.
#include <QApplication>
#include <QLineEdit>

#include "platform/EventLoopTimer.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/onair/Clock.h"
#include "tests/consoles/ConsoleFixture.h"

namespace {

using WindowTest = ConsoleTest;

// PeriodTime is set before Open, because opening resets the clock from it: 15 minutes shows as
// "15:00" on air and in the preview.
TEST_F(WindowTest, OpensWithItsDesignAndPublishesItself) {
  Scripts::PeriodTime = 15;
  wdw_ScoreControl& c = Open();
  EXPECT_EQ(c.Title(), "Scoreboard Control - Basic");
  EXPECT_EQ(c.Width(), 668);
  EXPECT_EQ(c.Height(), 435);
  EXPECT_EQ(c.Controls().size(), 99u);
  // num and num1 start at -1 and ResetTime at 0 on a fresh console.
  EXPECT_EQ(c.num, -1);
  EXPECT_EQ(c.num1, -1);
  EXPECT_EQ(c.ResetTime, 0);
  EXPECT_EQ(Scripts::wdw_control, "Basic");
  // Opening records the console's name "Basic" and makes this console the current window.
  EXPECT_EQ(Scripts::CurrentWindow.get(), &c);

  // The clock is reset to the period, on air and in the preview.
  EXPECT_EQ(text("txt_time"), "15:00");
  for (const char* clock : {"txt_time", "txt_timeFS", "txt_timecom"}) EXPECT_EQ(onAirText(clock), "15:00");
  EXPECT_EQ(onAir().Minutes, 15);
  EXPECT_TRUE(onAirCanvas("cvs_yardage").Visible());

  // With one screen the air opens as a window, and the full-screen caption says so.
  const std::pair<const char*, const char*> captions[] = {{"btn_FullScreen", "Full Screen"},
                                                          {"btn_edittime", "X"},
                                                          {"btn_RunClock", "Run Clock"},
                                                          {"btn_hidescoreboard", "Hide Scoreboard"},
                                                          {"btn_fadescore", "Fade In Score"},
                                                          {"btn_deadtime", "Dead-Time On"},
                                                          {"btn_stats", "Show"},
                                                          {"btn_sponsor", "Show"},
                                                          {"btn_homep6", "Home+6"},
                                                          {"btn_Awaym1", "Away-1"}};
  for (const auto& [button, shown] : captions) EXPECT_EQ(caption(button), shown) << button;
  // Run Clock is the default button.
  EXPECT_TRUE(c.Get<fw::PushButton>("btn_RunClock").IsDefault());
  EXPECT_TRUE(c.Get<fw::RadioButton>("rbtn_statshome").Value());
  EXPECT_FALSE(c.Get<fw::RadioButton>("rbtn_statsaway").Value());
  EXPECT_EQ(c.Get<fw::Canvas>("Canvas1").Backdrop(), Pictures::logo());
  // Timer1 starts in mode 2 with a period of 10.
  EXPECT_EQ(c.Get<fw::Timer>("Timer1").Mode(), 2);
  EXPECT_EQ(c.Get<fw::Timer>("Timer1").Period(), 10);

  // Lists every row and appends "chosen:" plus the current text, so one comparison checks both the
  // rows and the selection.
  const auto rows = [&](const char* list) {
    QStringList shown;
    auto& popup = c.Get<fw::PopupMenu>(list);
    for (int i = 0; i < popup.ListCount(); ++i) shown << popup.List(i);
    return shown + QStringList{"chosen:" + popup.Text()};
  };
  EXPECT_EQ(rows("popm_qtr"), QStringList({"1ST", "2ND", "3RD", "4TH", "OT", "chosen:1ST"}));
  EXPECT_EQ(rows("popm_graphictype"), QStringList({"Blank", "3 Stats", "4 Stats", "chosen:Blank"}));
  auto& sponsors = c.Get<fw::ComboBox>("cbx_sponsor");
  QStringList names;
  for (int i = 0; i < sponsors.ListCount(); ++i) names << sponsors.List(i);
  // The three sponsor names come from the database; the test without the database expects an empty
  // list. The empty text means no sponsor is chosen at opening.
  EXPECT_EQ(names, QStringList({"Fenmoor Savings Bank", "Halvard Motors", "Quillon's Pizza Barn"}));
  EXPECT_EQ(sponsors.Text(), "");

  // A second reference runs nothing and gives the same console.
  c.num = 7;
  // A second Single returns the same console without running its opening again. num keeps 7 and
  // the period popup still has 5 rows, not 10.
  EXPECT_EQ(&fw::Single<wdw_ScoreControl>(), &c);
  EXPECT_EQ(c.num, 7);
  EXPECT_EQ(c.Get<fw::PopupMenu>("popm_qtr").ListCount(), 5);
}

// Every handler the consoles share is bound to this console's control of its name.
TEST_F(WindowTest, BindsEverySharedHandler) {
  const QStringList shared = {"btn_RunClock_Action",
                              "btn_resetclock_Action",
                              "Timer1_Action",
                              "btn_timeup_MouseDown",
                              "btn_timedown_MouseDown",
                              "edit_minutes_KeyDown",
                              "edit_seconds_KeyDown",
                              "edit_minutes_TextChange",
                              "edit_seconds_TextChange",
                              "btn_edittime_Action",
                              "btn_homep1_Action",
                              "btn_homep2_Action",
                              "btn_homep3_Action",
                              "btn_homep6_Action",
                              "btn_homem1_Action",
                              "btn_homem2_Action",
                              "btn_homem3_Action",
                              "btn_homem6_Action",
                              "btn_Awayp1_Action",
                              "btn_Awayp2_Action",
                              "btn_Awayp3_Action",
                              "btn_Awayp6_Action",
                              "btn_Awaym1_Action",
                              "btn_Awaym2_Action",
                              "btn_Awaym3_Action",
                              "btn_Awaym6_Action",
                              "btn_resetscore_Action",
                              "popm_qtr_Change",
                              "arw_qtrup_MouseDown",
                              "arw_qtrdown_MouseDown",
                              "btn_half_Action",
                              "btn_final_Action",
                              "btn_hidescoreboard_Action",
                              "btn_fadescore_Action",
                              "btn_deadtime_Action",
                              "btn_FullScreen_Action",
                              "btn_stats_Action",
                              "arw_scoreboardup_MouseDown",
                              "arw_scoreboardright_MouseDown",
                              "arw_scoreboarddown_MouseDown",
                              "arw_scoreboardleft_MouseDown",
                              "btn_top_Action",
                              "btn_bottom_Action",
                              "btn_resetscoreboardpos_Action",
                              "btn_sponsor_Action"};
  // Only containment is checked, so the console may bind further handlers of its own.
  const QStringList bound = Open().BoundHandlers();
  for (const QString& handler : shared) EXPECT_TRUE(bound.contains(handler)) << handler.toStdString();
}

TEST_F(WindowTest, PlacesItsControlsInTheirContainers) {
  // Each row gives a control, its rectangle, its container and a flag. An empty container is used
  // for rect_Scoreboard1 and StaticText4. txt_preh1 shares its top-left corner with txt_prebot.
  const Place places[] = {
      {"rect_Scoreboard1", {482, 3, 180, 107}, "", true},
      {"txt_time", {507, 72, 120, 26}, "rect_Scoreboard1", true},
      {"edit_minutes", {520, 72, 42, 28}, "rect_Scoreboard1", false},
      {"btn_homep1", {384, 148, 103, 20}, "gbx_scorecontrol", true},
      {"btn_Awaym6", {271, 297, 103, 20}, "gbx_scorecontrol", true},
      {"btn_RunClock", {533, 150, 103, 22}, "gbx_ClockControl", true},
      {"popm_qtr", {276, 344, 51, 20}, "GroupBox3", true},
      {"group_stats", {10, 155, 212, 82}, "GroupBox4", false},
      {"edit_stat4", {177, 209, 40, 17}, "group_stats", true},
      {"txt_prebot", {21, 283, 182, 38}, "GroupBox5", true},
      {"txt_preh1", {21, 283, 40, 20}, "GroupBox5", false},
      {"arw_scoreboardleft", {363, 47, 10, 10}, "gbx_movescoreboard", true},
      {"cbx_sponsor", {22, 398, 443, 20}, "GroupBox6", true},
      {"btn_deadtime", {237, 63, 104, 28}, "GroupBox1", true},
      {"StaticText4", {277, 779, 132, 18}, "", true},
  };
  wdw_ScoreControl& c = Open();
  ExpectPlaces(c, places);
  EXPECT_FALSE(c.Find("edit_minutes").Enabled());
  // The two-character limit on edit_numpos is what cuts "123" to "12" in the lower-third tests.
  EXPECT_EQ(field("edit_numpos").LimitText(), 2);
  EXPECT_EQ(field("edit_seconds").LimitText(), 2);
  ui::Screenshot(c, "console_basic");
}

TEST_F(WindowTest, WithoutTheDatabaseItOpensWithAnEmptySponsorList) {
  folder.removeDatabase();
  wdw_ScoreControl& c = Open();
  // Opening without the database shows exactly one message, naming the missing database.
  EXPECT_EQ(dialogs.messages().join(" | ").toStdString(),
            "The Database is Not Connected: " + folder.databaseMissing().toStdString());
  EXPECT_EQ(c.Get<fw::ComboBox>("cbx_sponsor").ListCount(), 0);
  // Without the database the sponsor list is empty, but the period rows still appear, and the
  // clock reads "20:00" when PeriodTime is not set.
  EXPECT_EQ(c.Get<fw::PopupMenu>("popm_qtr").ListCount(), 5);
  EXPECT_EQ(text("txt_time"), "20:00");
  dialogs.clear();
}

// Closing ends the game on air: the clock timer goes first, then the on-air window.
TEST_F(WindowTest, ClosingRemovesTheClockAndClosesTheOnAirWindow) {
  Open();
  // Running the clock creates a platform timer whose reference Scripts::TimerRef holds. The test
  // asserts it is non-zero, so the removal below is observable.
  click("btn_RunClock");
  const int32_t clock = Scripts::TimerRef;
  ASSERT_NE(clock, 0);
  console().Close();
  // Lets the close finish in the event loop before the global state is checked.
  ui::Settle(150);
  EXPECT_EQ(Scripts::TimerRef, 0);
  EXPECT_FALSE(Scripts::CurrentWindow);
  EXPECT_EQ(Scripts::wdw_control, "Basic");
  EXPECT_EQ(fw::IfOpen<wdw_Scoreboard>(), nullptr);
  EXPECT_EQ(fw::IfOpen<wdw_ScoreControl>(), nullptr);
  EXPECT_EQ(fw::WindowCount(), 0);
  // Already removed: the platform no longer knows the timer.
  EXPECT_EQ(RemoveEventLoopTimer(reinterpret_cast<EventLoopTimerRef>(uintptr_t(uint32_t(clock)))), paramErr);

  // A closed on-air window is not created again to be closed.
  Open();
  // The on-air window is closed first, so closing the console must leave no window at all rather
  // than recreate the air only to close it.
  onAir().Close();
  ui::Settle();
  console().Close();
  EXPECT_EQ(fw::WindowCount(), 0);

  // The next console starts from its design.
  wdw_ScoreControl& next = Open();
  // After the earlier close, the new console again has 5 period rows and a "Run Clock" caption.
  EXPECT_EQ(next.Get<fw::PopupMenu>("popm_qtr").ListCount(), 5);
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");
}

TEST_F(WindowTest, ABackgroundClickGivesTheKeysBackToTheKeyboardMap) {
  wdw_ScoreControl& c = Open();
  // While an edit field has focus, the space goes into the text and does not reach the keyboard
  // map that runs the clock.
  ui::Type(c.Find("edit_bottom"), "AB ");
  EXPECT_EQ(field("edit_bottom").Text(), "AB ");  // the space stayed in the field
  EXPECT_EQ(caption("btn_RunClock"), "Run Clock");

  // The click lands on the background, not on a control, and must move the focus to the console's
  // content.
  QTest::mouseClick(c.Content(), Qt::LeftButton, Qt::NoModifier, QPoint(240, 117));
  EXPECT_EQ(QApplication::focusWidget(), c.Content());
  // With focus on the content, Space reaches the keyboard map and starts the clock, so the caption
  // turns to "Stop Clock".
  ui::Key(c, Qt::Key_Space);
  EXPECT_EQ(caption("btn_RunClock"), "Stop Clock");
}

TEST_F(WindowTest, KeepsChangeSportEnabled) {
  wdw_ScoreControl& c = Open();
  // ChangeSport is disabled by hand, and EnableMenuItems must enable it again.
  c.ChangeSport().Enabled = false;
  c.EnableMenuItems();
  EXPECT_TRUE(c.ChangeSport().Enabled);
  EXPECT_EQ(c.EditSelectAll().Name, "EditSelectAll");
  EXPECT_EQ(c.AboutTallovar().Name, "AboutTallovar");
}

// The on-air window's keys write the caption of the open console and never create one.
TEST_F(WindowTest, OnAirKeysReachTheOpenConsoleOnly) {
  Open();
  wdw_Scoreboard& window = onAir();
  window.Show();
  window.SetFocus();
  ui::Settle();
  // Escape while not full screen leaves the console's caption at "Full Screen".
  ui::Key(window, Qt::Key_Escape);
  EXPECT_EQ(caption("btn_FullScreen"), "Full Screen");
  // F switches the on-air window to full screen and writes "Exit Full Screen" into the open
  // console's button.
  ui::Key(window, Qt::Key_F);
  EXPECT_TRUE(window.FullScreen());
  EXPECT_EQ(caption("btn_FullScreen"), "Exit Full Screen");

  // With the console closed, the registry no longer has it, and F on the air must not open a new
  // console.
  console().Close();
  ui::Settle();
  EXPECT_EQ(registry::IfOpen(registry::Role::Console, "Basic"), nullptr);
  wdw_Scoreboard& alone = onAir();
  alone.Show();
  alone.SetFocus();
  ui::Settle();
  ui::Key(alone, Qt::Key_F);
  EXPECT_EQ(fw::IfOpen<wdw_ScoreControl>(), nullptr);
}

// Tab walks the typed lower third's fields in their tab order, each header
// before its statistic.
TEST_F(WindowTest, TabWalksTheLowerThirdFieldsInTheirOrder) {
  wdw_ScoreControl& c = Open();
  c.Show();
  // Focuses the first control, then presses Tab steps-1 times and records the focused control's
  // name after each press.
  const auto walk = [&](const char* first, int steps) {
    c.Find(first).SetFocus();
    QStringList order{first};
    for (int i = 1; i < steps; ++i) {
      ui::Key(QApplication::focusWidget(), Qt::Key_Tab);
      // The innermost control holding the focus; containers come before what they hold.
      QString focused = "?";
      // Later matches overwrite earlier ones, so since containers come first in Controls, the name
      // kept is the innermost control holding the focus.
      for (const auto& control : c.Controls()) {
        const QWidget* widget = control->widget();
        if (widget && (widget == QApplication::focusWidget() || widget->isAncestorOf(QApplication::focusWidget())))
          focused = control->Name();
      }
      order << focused;
    }
    return order;
  };
  // Under the default Blank type the headers and statistics are hidden, so Tab goes from the
  // bottom row straight to the sponsor box.
  EXPECT_EQ(walk("edit_numpos", 4), QStringList({"edit_numpos", "cbx_toprow", "edit_bottom", "cbx_sponsor"}));
  c.Get<fw::PopupMenu>("popm_graphictype").SetListIndex(2);                  // "4 Stats"
  // Under "4 Stats" the bottom row is hidden, so Tab moves from the name straight to the first
  // header.
  EXPECT_EQ(walk("cbx_toprow", 2), QStringList({"cbx_toprow", "edit_h1"}));  // past the hidden bottom row
  // Headers and statistics alternate by column, h1, stat1, h2, stat2, and so on, ending at
  // edit_stat4.
  EXPECT_EQ(walk("edit_h1", 8), QStringList({"edit_h1", "edit_stat1", "edit_h2", "edit_stat2", "edit_h3", "edit_stat3",
                                             "edit_h4", "edit_stat4"}));
}

}  // namespace
