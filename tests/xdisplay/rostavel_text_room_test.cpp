// Every window of Rostavel, opened at the places and sizes of its control table
// on a real display, and after each choice of each of its lists and with a long
// name in every typed field: every caption, label, field text, list row and pop-up
// row reads whole and no smaller than the window's smallest text size, none under a
// control stacked above it. The screenshots after the check show each window as
// the operator sees it.
#include <QAbstractItemView>
#include <QComboBox>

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

// The lists that scroll sideways by design.
const QStringList kSideways = {"lbox_statsquery", "lbox_manstats", "lbox_csvstats"};

TEST_P(RostavelText, EveryTextReadsWhole) {
  fw::Window& window = GetParam().open(GetParam().sport);
  window.Show();
  ui::Settle();
  ui::ExpectReadsWhole(window, "as it opens", kSideways);
  ui::Screenshot(window, GetParam().name);
}

TEST_P(RostavelText, EveryListReadsWholeAfterEachOfItsChoices) {
  fw::Window& window = GetParam().open(GetParam().sport);
  window.Show();
  ui::Settle();
  ui::ChooseEveryRowThenExpectWhole(window, kSideways);
}

TEST_P(RostavelText, EveryTypedFieldHoldsALongName) {
  fw::Window& window = GetParam().open(GetParam().sport);
  window.Show();
  ui::Settle();
  ui::TypeLongNamesThenExpectWhole(window, kSideways);
}

INSTANTIATE_TEST_SUITE_P(Windows, RostavelText, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

using RostavelTextInUse = RostavelText;

// The search window's column list after "Team" is chosen from it: its face and, open,
// its rows.
TEST_F(RostavelTextInUse, TheColumnListAfterTeamIsChosen) {
  fw::Window& search = OpenFrom("Football", "BevelButton1");
  search.Show();
  ui::Settle();
  auto& columns = search.Get<fw::PopupMenu>("popm_columns");
  ui::Pick(columns, "Team");
  ui::Settle();
  ASSERT_EQ(columns.Text(), "Team");
  ui::ExpectReadsWhole(search, "Team chosen", kSideways);
  ui::Screenshot(search, "rostavel_search_columns_team");
  auto* box = static_cast<QComboBox*>(columns.widget());
  box->showPopup();
  ui::Settle();
  ui::Screenshot(*box->view()->window(), "rostavel_search_columns_team_open");
  EXPECT_GE(box->font().pixelSize(), fw::kLegibleTextSize) << "the open list's rows are drawn smaller";
  for (int row = 0; row < box->count(); ++row)
    EXPECT_GE(box->view()->visualRect(box->model()->index(row, 0)).height(), QFontMetrics(box->font()).height())
        << "row " << row << " is lower than its text";
  box->hidePopup();
}

}  // namespace
