// The clock editor typed as an operator types a time on a real X display: the
// minutes, Tab, the seconds (Shift+Tab back to the minutes), the editor's button.
// On every console Tab stays between the two fields, so what goes on air next
// (the chosen player, the sponsor, the lower third's texts) is never typed over.
#include <QApplication>

#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/consoles/basketball/wdw_ScoreControl_Basketball.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

class ClockEditorOnX : public TallovarOnX {
 protected:
  // Every typed text and chosen row of the console, but the editor's own fields.
  static QStringList OtherTexts(const ScoreConsole& console) {
    QStringList texts;
    for (const auto& control : console.Controls()) {
      const QString name = control->Name();
      if (name == "edit_minutes" || name == "edit_seconds") continue;
      if (auto* field = dynamic_cast<const fw::EditField*>(control.get())) texts << name + "=" + field->Text();
      if (auto* box = dynamic_cast<const fw::ComboBox*>(control.get())) texts << name + "=" + box->Text();
    }
    return texts;
  }
  static bool Focused(const ScoreConsole& console, const char* field) {
    return QApplication::focusWidget() == console.Find(field).widget();
  }

  // 5, Tab, 47 commits 5:47; 5, Tab, 47, Shift+Tab, 8 commits 8:47.
  static void TypeTimes(const ScoreConsole& console) {
    const QStringList others = OtherTexts(console);
    ASSERT_FALSE(others.isEmpty());

    xdisplay::Click(console.Find("btn_edittime"));
    ASSERT_TRUE(Focused(console, "edit_minutes")) << "the editor opens on the minutes";
    xdisplay::Type("5");
    xdisplay::Tap(XK_Tab);
    EXPECT_TRUE(Focused(console, "edit_seconds")) << "Tab goes from the minutes to the seconds";
    xdisplay::Type("47");
    xdisplay::Click(console.Find("btn_edittime"));
    EXPECT_EQ(OnAir("txt_time").toStdString(), "5:47");

    xdisplay::Click(console.Find("btn_edittime"));
    xdisplay::Type("5");
    xdisplay::Tap(XK_Tab);
    xdisplay::Type("47");
    xdisplay::Tap(XK_Tab, xdisplay::Shift);
    EXPECT_TRUE(Focused(console, "edit_minutes")) << "Shift+Tab goes back to the minutes";
    xdisplay::Type("8");
    xdisplay::Click(console.Find("btn_edittime"));
    EXPECT_EQ(OnAir("txt_time").toStdString(), "8:47");

    EXPECT_EQ(OtherTexts(console).join(" | ").toStdString(), others.join(" | ").toStdString())
        << "a typed time changed another field";
  }
};

TEST_F(ClockEditorOnX, BasicConsole) { TypeTimes(StartGame<wdw_ScoreControl>("Basic")); }

// The basketball console lists the seconds before the minutes in its tab
// order; Tab from the minutes went on to the statistics' player box.
TEST_F(ClockEditorOnX, BasketballConsoleKeepsItsChosenPlayer) {
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  const QString player = console.Get<fw::ComboBox>("cbx_statsplayer").Text();
  ASSERT_FALSE(player.isEmpty()) << "a player is chosen";
  TypeTimes(console);
  EXPECT_EQ(console.Get<fw::ComboBox>("cbx_statsplayer").Text().toStdString(), player.toStdString());
}

TEST_F(ClockEditorOnX, FootballConsole) { TypeTimes(StartGame<wdw_ScoreControl_Football>("Football")); }

}  // namespace
