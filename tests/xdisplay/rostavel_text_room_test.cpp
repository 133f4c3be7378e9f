// Every window of Rostavel, opened at the places and sizes of its control table
// on a real display: every caption, label, field text, list row and pop-up row
// reads whole, none under a control stacked above it. The screenshots after the
// check show each window as the operator sees it.
#include "companion/wdw_about.h"
#include "tests/companion/RostavelFixture.h"
#include "tests/support/TextRoom.h"

namespace {

struct WindowCase {
  const char* name;
  const char* sport;
  fw::Window& (*open)(const QString& sport);
};

class RostavelText : public RostavelTest, public ::testing::WithParamInterface<WindowCase> {
 public:
  // "Select Options" as at start-up, the sport chosen and a button clicked.
  static fw::Window& OpenFrom(const QString& sport, const char* button) {
    rostavel::_MakeDefaultView();
    auto& select = fw::Single<rostavel::wdw_selectsport>();
    select.Get<fw::PopupMenu>("popm_selectsport").SetListIndex(sport == "Football" ? 1 : 0);
    ui::Click(select.Get<fw::PushButton>(button));
    ui::Settle();
    return *fw::FrontWindow();
  }
  static fw::Window& EntryPage(const QString& sport, int page) {
    fw::Window& entry = OpenFrom(sport, "btn_addplayerinformation");
    entry.Get<fw::PagePanel>("tab_stats").SetValue(page);
    return entry;
  }
};

const WindowCase kWindows[] = {
    {"rostavel_sport_selection", "Basketball",
     [](const QString&) -> fw::Window& {
       rostavel::_MakeDefaultView();
       return fw::Single<rostavel::wdw_selectsport>();
     }},
    {"rostavel_search_basketball", "Basketball",
     [](const QString& sport) -> fw::Window& { return RostavelText::OpenFrom(sport, "BevelButton1"); }},
    {"rostavel_search_football", "Football",
     [](const QString& sport) -> fw::Window& { return RostavelText::OpenFrom(sport, "BevelButton1"); }},
    {"rostavel_entry_manual_basketball", "Basketball",
     [](const QString& sport) -> fw::Window& { return RostavelText::EntryPage(sport, 0); }},
    {"rostavel_entry_manual_football", "Football",
     [](const QString& sport) -> fw::Window& { return RostavelText::EntryPage(sport, 0); }},
    {"rostavel_entry_csv_basketball", "Basketball",
     [](const QString& sport) -> fw::Window& { return RostavelText::EntryPage(sport, 1); }},
    {"rostavel_entry_csv_football", "Football",
     [](const QString& sport) -> fw::Window& { return RostavelText::EntryPage(sport, 1); }},
    {"rostavel_about", "Basketball", [](const QString&) -> fw::Window& { return fw::Single<rostavel::wdw_about>(); }},
};

TEST_P(RostavelText, EveryTextReadsWhole) {
  fw::Window& window = GetParam().open(GetParam().sport);
  window.Show();
  ui::Settle();
  const QStringList cut = ui::CutTexts(window, {"lbox_statsquery", "lbox_manstats", "lbox_csvstats"});
  EXPECT_TRUE(cut.isEmpty()) << cut.join("\n").toStdString();
  ui::Screenshot(window, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Windows, RostavelText, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
