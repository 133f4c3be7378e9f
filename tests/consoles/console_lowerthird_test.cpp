// The typed lower third: the preview while typing, the inputs of each
// graphic type, and the lower third on and off air.
#include "tests/consoles/ConsoleFixture.h"

namespace {

// Helpers that drive the console by control name. chooseType switches the graphic type. typeAll
// fills every input that any of the three types uses, so a test can change type without typing
// again.
class LowerThirdTest : public ConsoleTest {
 protected:
  // Walks every row of the graphic-type popup and selects each row whose text matches. An unknown
  // name leaves the selection as it was, and with duplicate rows the last match wins.
  static void chooseType(const char* type) {
    auto& types = console().Get<fw::PopupMenu>("popm_graphictype");
    for (int i = 0; i < types.ListCount(); ++i)
      if (types.List(i) == type) types.SetListIndex(i);
  }
  // Reads the widget's own isVisible, which is false while any parent up to the window is hidden.
  // A field inside a hidden group therefore reads as hidden even if its own flag is set.
  static bool shown(const char* control) { return console().Find(control).widget()->isVisible(); }
  static bool onAirShown(const char* label) { return onAir().Find(label).Visible(); }
  static void typeAll() {
    // The three top fields are typed key by key, so field limits apply: "123" meets the position
    // field's two-character limit. The header and statistic fields below are set directly.
    ui::Type(console().Find("edit_numpos"), "123");
    ui::Type(console().Find("cbx_toprow"), "Ada Quell");
    ui::Type(console().Find("edit_bottom"), "Career high");
    // inputs and texts pair by index: the four headers get "PTS".."BLK" and the four statistics
    // get "31".."4".
    const char* const inputs[] = {"edit_h1",    "edit_h2",    "edit_h3",    "edit_h4",
                                  "edit_stat1", "edit_stat2", "edit_stat3", "edit_stat4"};
    const char* const texts[] = {"PTS", "REB", "AST", "BLK", "31", "12", "9", "4"};
    for (int i = 0; i < 8; ++i) console().Get<fw::EditField>(inputs[i]).SetText(texts[i]);
  }
};

TEST_F(LowerThirdTest, ThePreviewMirrorsEveryInputAsTyped) {
  Open();
  chooseType("4 Stats");
  typeAll();
  // The position field keeps two characters, so the "123" typed by typeAll reaches the preview as
  // "12".
  const std::pair<const char*, const char*> previews[] = {{"txt_prepos", "12"},  // two characters at most
                                                          {"txt_prename", "Ada Quell"}, {"txt_prebot", "Career high"},
                                                          {"txt_preh1", "PTS"},         {"txt_preh4", "BLK"},
                                                          {"txt_pres1", "31"},          {"txt_pres4", "4"}};
  for (const auto& [label, shownText] : previews) EXPECT_EQ(text(label), shownText) << label;
  // The on-air position label still holds "##", so typing alone changes only the preview.
  EXPECT_EQ(onAirText("txt_pos"), "##");  // nothing on air until it is put up
}

TEST_F(LowerThirdTest, EachGraphicTypeShowsItsInputsAndPreview) {
  struct Case {
    const char* type;
    // bottom, stats and fourth name which input groups the type shows. Blank shows the bottom row
    // only, and the stat types show headers and statistics, with the fourth column only for "4
    // Stats".
    bool bottom, stats, fourth;
  } cases[] = {{"3 Stats", false, true, false}, {"4 Stats", false, true, true}, {"Blank", true, false, false}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    chooseType(c.type);
    // Position and name, with their previews, show under every type.
    for (const char* always : {"txt_numpos", "edit_numpos", "txt_player", "cbx_toprow", "txt_prepos", "txt_prename"})
      EXPECT_TRUE(shown(always)) << always;
    for (const char* bottom : {"txt_bottomrow", "edit_bottom", "txt_prebot"})
      EXPECT_EQ(shown(bottom), c.bottom) << bottom;
    // StaticText7 and StaticText8 show and hide together with the three-stat group.
    for (const char* three : {"edit_h1", "edit_stat3", "StaticText7", "StaticText8", "txt_preh1", "txt_pres3"})
      EXPECT_EQ(shown(three), c.stats) << three;
    for (const char* fourth : {"edit_h4", "edit_stat4", "txt_preh4", "txt_pres4"})
      EXPECT_EQ(shown(fourth), c.fourth) << fourth;
  }
}

TEST_F(LowerThirdTest, PutsTheTypedLowerThirdOnAirByItsType) {
  struct Case {
    const char* type;
    // Each case holds the picture function rather than a picture, and its result is compared with
    // the lower third's backdrop.
    fw::PicturePtr (*backdrop)();
    bool bottom, fourth;
  } cases[] = {{"Blank", Pictures::lt_basic, true, false},
               {"3 Stats", Pictures::lt_3, false, false},
               {"4 Stats", Pictures::lt_4, false, true}};
  Open();
  // The home radio's caption is what appears as the team on air, hence "MARR" in txt_team below.
  console().Get<fw::RadioButton>("rbtn_statshome").SetCaption("MARR");
  typeAll();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    chooseType(c.type);
    click("btn_stats");
    EXPECT_EQ(caption("btn_stats"), "Hide");
    EXPECT_TRUE(onAirCanvas("lowerthird").Visible());
    EXPECT_EQ(onAirCanvas("lowerthird").Backdrop(), c.backdrop());
    // Both "12" values have different sources: txt_pos is the truncated "123", and txt_s2 is the
    // second statistic typed as "12".
    const std::pair<const char*, const char*> texts[] = {{"txt_pos", "12"},        {"txt_team", "MARR"},
                                                         {"txt_top", "Ada Quell"}, {"txt_bot", "Career high"},
                                                         {"txt_h4", "BLK"},        {"txt_s2", "12"}};
    for (const auto& [label, shownText] : texts) EXPECT_EQ(onAirText(label), shownText) << label;
    EXPECT_TRUE(onAirShown("txt_top") && onAirShown("txt_pos") && onAirShown("txt_team"));
    EXPECT_EQ(onAirShown("txt_bot"), c.bottom);
    // The header row and the bottom row exclude each other: Blank shows txt_bot without headers,
    // and both stat types show txt_h1 without txt_bot.
    EXPECT_EQ(onAirShown("txt_h1"), !c.bottom);
    EXPECT_EQ(onAirShown("txt_s4"), c.fourth);
    EXPECT_TRUE(onAirCanvas("cvs_scoreboard").Visible());  // the strip at the top stays
    // The type's space becomes an underscore, e.g. "console_basic_lowerthird_3_Stats".
    ui::Screenshot(onAir(), QString("console_basic_lowerthird_%1").arg(c.type).replace(' ', '_'));

    // The second press takes the lower third down, so each case starts from the hidden state with
    // the caption back to "Show".
    click("btn_stats");
    EXPECT_EQ(caption("btn_stats"), "Show");
    EXPECT_FALSE(onAirCanvas("lowerthird").Visible());
  }
}

TEST_F(LowerThirdTest, TheAwayTeamBringsItsNameAndColour) {
  Open();
  console().Get<fw::RadioButton>("rbtn_statsaway").SetCaption("STO");
  // Choosing away must clear home, as the next line checks, so the team name and colour come from
  // the away side.
  console().Get<fw::RadioButton>("rbtn_statsaway").SetValue(true);
  EXPECT_FALSE(console().Get<fw::RadioButton>("rbtn_statshome").Value());
  click("btn_stats");
  EXPECT_EQ(onAirText("txt_team"), "STO");
  // Samples the middle pixel of the band's top row; its colour must equal the away team's colour.
  const QImage band = onAirCanvas("cvs_ltcolor").Backdrop()->Image();
  EXPECT_EQ(QColor(band.pixel(band.width() / 2, 0)), Scripts::AwayColor);
}

TEST_F(LowerThirdTest, AtTheBottomTheStripMakesRoomAndStaysHidden) {
  Open();
  // With the strip at the bottom, putting the lower third up hides the strip, the yardage box and
  // the bar, and the hide button's caption shows this.
  click("btn_bottom");
  click("btn_stats");
  EXPECT_FALSE(onAirCanvas("cvs_scoreboard").Visible());
  EXPECT_FALSE(onAirCanvas("cvs_yardage").Visible());
  EXPECT_FALSE(onAirCanvas("cvs_bar").Visible());
  EXPECT_EQ(caption("btn_hidescoreboard"), "Show Scoreboard");
  // Taking the lower third down does not bring the strip back.
  click("btn_stats");
  EXPECT_FALSE(onAirCanvas("cvs_scoreboard").Visible());
}

// With the strip hidden, a faded-out commercial board still holds the page;
// with a board up, the page is left alone.
TEST_F(LowerThirdTest, ReturnsToTheStripPageOnlyFromTheHiddenState) {
  Open();
  // Two fade presses leave page 2, asserted before the test goes on.
  click("btn_fadescore");
  click("btn_fadescore");
  ASSERT_EQ(page(), 2);
  click("btn_stats");
  EXPECT_EQ(page(), 0);
  click("btn_stats");

  // With the dead-time board up, page 1 stays and the lower third still goes up.
  click("btn_deadtime");
  click("btn_stats");
  EXPECT_EQ(page(), 1);
  EXPECT_EQ(caption("btn_stats"), "Hide");
}

}  // namespace
