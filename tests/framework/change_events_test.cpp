// Change events: synchronous, once per change, whether the operator or code
// made it; nothing for a write that changes nothing; adding rows is silent.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// Each case builds its window from this list. Combo, drop-down and list rows come from
// InitialValue, split on newlines, and list columns are split on tabs. rad_home starts on, and
// fld_short takes at most 3 characters.
const fw::ControlSpec kControls[] = {
    {"fld_name", Kind::EditField, 10, 10, 150, 24},
    {"fld_short", Kind::EditField, 10, 40, 150, 24, {{"LimitText", 3}}},
    {"cbx_venue", Kind::ComboBox, 10, 70, 150, 24, {{"InitialValue", "Arena\nDome\nField"}}},
    {"pop_sport", Kind::PopupMenu, 10, 100, 150, 24, {{"InitialValue", "Football\nBasketball\nHockey"}}},
    {"lst_rows", Kind::ListBox, 200, 10, 200, 120, {{"ColumnCount", 2}, {"InitialValue", "a\t1\nb\t2\nc\t3"}}},
    {"chk_reset", Kind::CheckBox, 10, 130, 150, 20, {{"Caption", "Reset"}}},
    {"rad_home", Kind::RadioButton, 10, 160, 100, 20, {{"Caption", "Home"}, {"Value", true}}},
    {"rad_away", Kind::RadioButton, 10, 185, 100, 20, {{"Caption", "Away"}}},
    {"rad_none", Kind::RadioButton, 10, 210, 100, 20, {{"Caption", "None"}}},
    {"pnl_tabs", Kind::TabPanel, 200, 150, 200, 100, {{"Tabs", QStringList{"One", "Two"}}}},
};

// Logs every change event as "name=value", the value read inside the handler.
class ChangeWindow : public fw::Window {
 public:
  // Holds one "name=value" entry per event, in the order the events arrived. The tests clear it
  // after setup.
  QStringList log;

  // One character per radio, in the order home, away, none, with '1' for on. For example, "010"
  // means only rad_away is on.
  QString Radios() const {
    QString bits;
    for (const char* name : {"rad_home", "rad_away", "rad_none"})
      bits += Get<fw::RadioButton>(name).Value() ? '1' : '0';
    return bits;
  }

 protected:
  void Layout() override { ApplyRecord({.title = "Changes", .width = 420, .height = 260}); }
  void CreateControls() override {
    AddControls(kControls);
    for (const char* name : {"fld_name", "fld_short"}) {
      auto& field = Get<fw::EditField>(name);
      // name is captured by value and field by reference, so each pass of the loop makes a handler
      // for its own field. The text is read when the handler runs.
      field.TextChange = [this, name, &field] { Log(name, field.Text()); };
    }
    auto& venue = Get<fw::ComboBox>("cbx_venue");
    venue.Change = [this, &venue] { Log("cbx_venue", venue.Text() + "#" + QString::number(venue.ListIndex())); };
    // Picking the row that is already chosen logs under ".again" rather than as a change.
    venue.ChosenAgain = [this, &venue] { Log("cbx_venue.again", venue.Text()); };
    auto& sport = Get<fw::PopupMenu>("pop_sport");
    sport.Change = [this, &sport] { Log("pop_sport", sport.Text() + "#" + QString::number(sport.ListIndex())); };
    sport.MouseDown = [this, &sport](int, int) {
      Log("pop_sport.press", sport.Text());
      return false;
    };
    auto& rows = Get<fw::ListBox>("lst_rows");
    rows.Change = [this, &rows] { Log("lst_rows", QString::number(rows.ListIndex())); };
    auto& reset = Get<fw::CheckBox>("chk_reset");
    reset.Action = [this, &reset] { Log("chk_reset", reset.Value() ? "1" : "0"); };
    for (const char* name : {"rad_home", "rad_away", "rad_none"})
      Get<fw::RadioButton>(name).Action = [this, name] { Log(name, Radios()); };
    auto& tabs = Get<fw::PagePanel>("pnl_tabs");
    tabs.Change = [this, &tabs] { Log("pnl_tabs", QString::number(tabs.Value())); };
  }

 private:
  void Log(const char* name, const QString& value) { log << QString(name) + "=" + value; }
};

using W = ChangeWindow;

// The operator's actions, as real events.
void Type(W& w, const char* name, const QString& text) { ui::Type(w.Find(name), text); }

// Opens the popup, clicks the centre of the row in its view and lets events settle. If the popup
// is still showing, the click chose nothing; the case fails and the popup is closed so it cannot
// affect later cases.
void PickRow(W& w, const char* name, int row) {
  auto* box = static_cast<QComboBox*>(w.Find(name).widget());
  box->showPopup();
  QAbstractItemView* view = box->view();
  const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  ui::Settle();
  if (view->isVisible()) {
    ADD_FAILURE() << "the popup stayed open";
    box->hidePopup();
  }
}

// Clicks the centre of the row's first column. No settling follows; the cases compare the log both
// before and after settling.
void ClickRow(W& w, int row) {
  auto* table = static_cast<QTableView*>(w.Find("lst_rows").widget());
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(table->model()->index(row, 0)).center());
}

void ClickTab(W& w, int index) {
  // findChild returns the first QTabBar found inside the panel's widget.
  auto* bar = w.Find("pnl_tabs").widget()->findChild<QTabBar*>();
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

// Shorthand that lets the cases write Get<fw::X>(w, name).
template <class C>
C& Get(W& w, const char* name) {
  return w.Get<C>(name);
}

// setup runs before the log is cleared, so its events do not count. act must log exactly expected,
// in order. check, when set, runs after both comparisons.
struct Case {
  const char* what;
  std::function<void(W&)> setup;  // not logged
  std::function<void(W&)> act;
  QStringList expected;
  std::function<void(W&)> check = nullptr;
};

// Grouped by control; each case's name says what it shows.
const Case kCases[] = {
    // Entry fields.
    {"typing fires once per key",
     nullptr,
     [](W& w) { Type(w, "fld_name", "abc"); },
     {"fld_name=a", "fld_name=ab", "fld_name=abc"}},
    {"backspace in an empty field", nullptr, [](W& w) { ui::Key(w.Find("fld_name").widget(), Qt::Key_Backspace); }, {}},
    {"typing past the limit",
     nullptr,
     [](W& w) { Type(w, "fld_short", "abcd"); },
     {"fld_short=a", "fld_short=ab", "fld_short=abc"}},
    {"SetText", nullptr, [](W& w) { Get<fw::EditField>(w, "fld_name").SetText("Kim"); }, {"fld_name=Kim"}},
    {"SetText to the same text",
     [](W& w) { Get<fw::EditField>(w, "fld_name").SetText("Kim"); },
     [](W& w) { Get<fw::EditField>(w, "fld_name").SetText("Kim"); },
     {}},
    {"SetText past the limit again",
     [](W& w) { Get<fw::EditField>(w, "fld_short").SetText("abcdef"); },
     [](W& w) { Get<fw::EditField>(w, "fld_short").SetText("abcdef"); },
     {}},

    // Check boxes.
    {"clicking a check box", nullptr, [](W& w) { ui::Click(w.Find("chk_reset")); }, {"chk_reset=1"}},
    {"clicking it back",
     [](W& w) { ui::Click(w.Find("chk_reset")); },
     [](W& w) { ui::Click(w.Find("chk_reset")); },
     {"chk_reset=0"}},
    {"check box SetValue", nullptr, [](W& w) { Get<fw::CheckBox>(w, "chk_reset").SetValue(true); }, {"chk_reset=1"}},
    {"check box SetValue unchanged", nullptr, [](W& w) { Get<fw::CheckBox>(w, "chk_reset").SetValue(false); }, {}},

    // Radio buttons: the others go off silently; off is allowed; off then on re-runs.
    {"clicking a radio button", nullptr, [](W& w) { ui::Click(w.Find("rad_away")); }, {"rad_away=010"}},
    {"clicking the one already on",
     nullptr,
     [](W& w) { ui::Click(w.Find("rad_home")); },
     {},
     [](W& w) { EXPECT_EQ(w.Radios(), "100"); }},
    {"radio SetValue", nullptr, [](W& w) { Get<fw::RadioButton>(w, "rad_none").SetValue(true); }, {"rad_none=001"}},
    {"radio off",
     nullptr,
     [](W& w) { Get<fw::RadioButton>(w, "rad_home").SetValue(false); },
     {},
     [](W& w) { EXPECT_EQ(w.Radios(), "000"); }},
    {"radio off then on",
     nullptr,
     [](W& w) {
       // Turning off the only radio that is on leaves "000" and logs nothing.
       Get<fw::RadioButton>(w, "rad_home").SetValue(false);
       // Turning it back on is a change, so the log shows rad_home=100.
       Get<fw::RadioButton>(w, "rad_home").SetValue(true);
     },
     {"rad_home=100"}},

    // Combo boxes.
    {"picking a combo row", nullptr, [](W& w) { PickRow(w, "cbx_venue", 1); }, {"cbx_venue=Dome#1"}},
    {"picking the same combo row",
     [](W& w) { PickRow(w, "cbx_venue", 1); },
     [](W& w) { PickRow(w, "cbx_venue", 1); },
     {"cbx_venue.again=Dome"}},
    {"picking the chosen combo row after typing over it",
     [](W& w) {
       // After row 1 is picked, typing "s" leaves the box off that row.
       PickRow(w, "cbx_venue", 1);
       // Because of this, picking row 1 again logs a change and not the ".again" entry.
       Type(w, "cbx_venue", "s");
     },
     [](W& w) { PickRow(w, "cbx_venue", 1); },
     {"cbx_venue=Dome#1"}},
    {"typing into a combo box",
     nullptr,
     [](W& w) { Type(w, "cbx_venue", "Do"); },
     {"cbx_venue=D#-1", "cbx_venue=Do#-1"}},
    {"combo SetListIndex",
     nullptr,
     [](W& w) { Get<fw::ComboBox>(w, "cbx_venue").SetListIndex(2); },
     {"cbx_venue=Field#2"}},
    {"combo SetListIndex unchanged",
     [](W& w) { Get<fw::ComboBox>(w, "cbx_venue").SetListIndex(2); },
     [](W& w) { Get<fw::ComboBox>(w, "cbx_venue").SetListIndex(2); },
     {}},
    {"combo SetText", nullptr, [](W& w) { Get<fw::ComboBox>(w, "cbx_venue").SetText("Hall"); }, {"cbx_venue=Hall#-1"}},
    {"combo SetText unchanged",
     [](W& w) { Get<fw::ComboBox>(w, "cbx_venue").SetText("Hall"); },
     [](W& w) { Get<fw::ComboBox>(w, "cbx_venue").SetText("Hall"); },
     {}},
    {"combo SetText to what was typed",
     [](W& w) { Type(w, "cbx_venue", "Do"); },
     [](W& w) { Get<fw::ComboBox>(w, "cbx_venue").SetText("Do"); },
     {}},
    {"combo AddRow",
     [](W& w) { Get<fw::ComboBox>(w, "cbx_venue").SetText("Hall"); },
     [](W& w) {
       // Clearing and refilling the rows logs nothing, and the text "Hall" set in setup survives
       // it.
       Get<fw::ComboBox>(w, "cbx_venue").DeleteAllRows();
       Get<fw::ComboBox>(w, "cbx_venue").AddRow("Park");
     },
     {},
     [](W& w) {
       // These checks show that adding a row neither chose it nor replaced the typed text.
       EXPECT_EQ(Get<fw::ComboBox>(w, "cbx_venue").Text(), "Hall");
       EXPECT_EQ(Get<fw::ComboBox>(w, "cbx_venue").ListIndex(), -1);
     }},

    // Drop-down lists.
    {"picking a drop-down row", nullptr, [](W& w) { PickRow(w, "pop_sport", 2); }, {"pop_sport=Hockey#2"}},
    {"picking the same drop-down row",
     [](W& w) { PickRow(w, "pop_sport", 2); },
     [](W& w) { PickRow(w, "pop_sport", 2); },
     {}},
    {"drop-down SetListIndex",
     nullptr,
     [](W& w) { Get<fw::PopupMenu>(w, "pop_sport").SetListIndex(1); },
     {"pop_sport=Basketball#1"}},
    {"drop-down SetListIndex unchanged",
     [](W& w) { Get<fw::PopupMenu>(w, "pop_sport").SetListIndex(1); },
     [](W& w) { Get<fw::PopupMenu>(w, "pop_sport").SetListIndex(1); },
     {}},
    {"drop-down AddRow to an empty list",
     [](W& w) { Get<fw::PopupMenu>(w, "pop_sport").DeleteAllRows(); },
     [](W& w) { Get<fw::PopupMenu>(w, "pop_sport").AddRow("Rugby"); },
     {},
     [](W& w) { EXPECT_EQ(Get<fw::PopupMenu>(w, "pop_sport").ListIndex(), -1); }},
    {"drop-down refilled, then the old row chosen",
     [](W& w) {
       // Row 1 is chosen before the list is cleared and refilled with the same three rows.
       auto& sport = Get<fw::PopupMenu>(w, "pop_sport");
       sport.SetListIndex(1);
       sport.DeleteAllRows();
       // The act step's SetListIndex(1) is logged as a change, which shows the refill dropped the
       // earlier choice instead of keeping index 1.
       for (const char* row : {"Football", "Basketball", "Hockey"}) sport.AddRow(row);
     },
     [](W& w) { Get<fw::PopupMenu>(w, "pop_sport").SetListIndex(1); },
     {"pop_sport=Basketball#1"}},

    {"removing the chosen drop-down row",
     [](W& w) { Get<fw::PopupMenu>(w, "pop_sport").SetListIndex(1); },
     [](W& w) { Get<fw::PopupMenu>(w, "pop_sport").RemoveRow(1); },
     {},
     [](W& w) {
       // After row 1 is removed, the rows are Football and Hockey.
       auto& sport = Get<fw::PopupMenu>(w, "pop_sport");
       EXPECT_EQ(sport.ListIndex(), -1) << "no other row is chosen in its place";
       // Row 1 is now Hockey. Choosing it logs a change, which confirms the index was -1 and not
       // 1. Since act logged nothing, this entry is the only one in the log.
       sport.SetListIndex(1);
       EXPECT_EQ(w.log, QStringList({"pop_sport=Hockey#1"}));
     }},

    // Multi-column lists.
    {"clicking a list row", nullptr, [](W& w) { ClickRow(w, 1); }, {"lst_rows=1"}},
    {"clicking the selected row", [](W& w) { ClickRow(w, 1); }, [](W& w) { ClickRow(w, 1); }, {}},
    {"arrow down in a list",
     [](W& w) { ClickRow(w, 1); },
     [](W& w) { ui::Key(w.Find("lst_rows").widget(), Qt::Key_Down); },
     {"lst_rows=2"}},
    {"list SetListIndex", nullptr, [](W& w) { Get<fw::ListBox>(w, "lst_rows").SetListIndex(2); }, {"lst_rows=2"}},
    {"list SetListIndex unchanged",
     [](W& w) { Get<fw::ListBox>(w, "lst_rows").SetListIndex(2); },
     [](W& w) { Get<fw::ListBox>(w, "lst_rows").SetListIndex(2); },
     {}},
    {"list SetListIndex -1",
     [](W& w) { Get<fw::ListBox>(w, "lst_rows").SetListIndex(0); },
     [](W& w) { Get<fw::ListBox>(w, "lst_rows").SetListIndex(-1); },
     {"lst_rows=-1"}},
    {"removing the selected list row",
     [](W& w) { Get<fw::ListBox>(w, "lst_rows").SetListIndex(1); },
     [](W& w) { Get<fw::ListBox>(w, "lst_rows").RemoveRow(1); },
     {},
     [](W& w) {
       // The rows are a, c after the removal, and none is selected.
       EXPECT_EQ(Get<fw::ListBox>(w, "lst_rows").ListIndex(), -1) << "no other row is selected in its place";
     }},
    {"removing another list row",
     [](W& w) { Get<fw::ListBox>(w, "lst_rows").SetListIndex(2); },
     [](W& w) { Get<fw::ListBox>(w, "lst_rows").RemoveRow(0); },
     {},
     [](W& w) { EXPECT_EQ(Get<fw::ListBox>(w, "lst_rows").ListIndex(), 1) << "the same row stays selected"; }},
    {"list AddRow",
     nullptr,
     [](W& w) {
       // AddRow takes one string per column.
       Get<fw::ListBox>(w, "lst_rows").AddRow({"d", "4"});
     },
     {},
     [](W& w) { EXPECT_EQ(Get<fw::ListBox>(w, "lst_rows").ListIndex(), -1); }},

    // Page and tab panels.
    {"clicking a tab", nullptr, [](W& w) { ClickTab(w, 1); }, {"pnl_tabs=1"}},
    {"clicking the current tab", nullptr, [](W& w) { ClickTab(w, 0); }, {}},
    {"panel SetValue", nullptr, [](W& w) { Get<fw::PagePanel>(w, "pnl_tabs").SetValue(1); }, {"pnl_tabs=1"}},
    {"panel SetValue unchanged", nullptr, [](W& w) { Get<fw::PagePanel>(w, "pnl_tabs").SetValue(0); }, {}},
};

// Each case goes through setup, clearing the log and act. The log is compared right after act,
// which shows the handlers ran inside the call, and again after settling, which shows no event was
// queued for later. Every window is closed at the end of the case.
TEST(ChangeEvents, FireSynchronouslyOncePerChangeAndNeverForNoChange) {
  for (const Case& c : kCases) {
    // Puts the case's name into any failure message.
    SCOPED_TRACE(c.what);
    W& window = fw::Single<W>();
    ui::Settle();
    if (c.setup) c.setup(window);
    window.log.clear();
    c.act(window);
    // Joining with " | " prints a mismatched sequence as one readable string.
    const std::string expected = c.expected.join(" | ").toStdString();
    EXPECT_EQ(window.log.join(" | ").toStdString(), expected) << "inside the write";
    ui::Settle();
    EXPECT_EQ(window.log.join(" | ").toStdString(), expected) << "nothing arrives later";
    if (c.check) c.check(window);
    ui::CloseAllWindows();
  }
}

// Rows given at design time leave nothing chosen and empty text, and building the window fires no
// change event. Only the radio given Value true starts on.
TEST(ChangeEvents, ControlsFilledAtDesignTimeStartUnselectedAndSilent) {
  W& window = fw::Single<W>();
  EXPECT_TRUE(window.log.isEmpty());
  EXPECT_EQ(window.Get<fw::ComboBox>("cbx_venue").ListIndex(), -1);
  EXPECT_EQ(window.Get<fw::ComboBox>("cbx_venue").Text(), "");
  EXPECT_EQ(window.Get<fw::PopupMenu>("pop_sport").ListIndex(), -1);
  EXPECT_EQ(window.Get<fw::PopupMenu>("pop_sport").Text(), "");
  EXPECT_EQ(window.Get<fw::ListBox>("lst_rows").ListIndex(), -1);
  EXPECT_EQ(window.Get<fw::ListBox>("lst_rows").ListCount(), 3);
  EXPECT_EQ(window.Radios(), "100");
  ui::CloseAllWindows();
}

// A press on a drop-down list reaches its handler before a row is chosen.
TEST(ChangeEvents, ADropDownListHearsThePressBeforeTheChoice) {
  W& window = fw::Single<W>();
  ui::Settle();
  // Row 0 is chosen first so the press handler has text to log, "Football".
  Get<fw::PopupMenu>(window, "pop_sport").SetListIndex(0);
  window.log.clear();
  auto* box = static_cast<QComboBox*>(window.Find("pop_sport").widget());
  // A press on the box itself reaches the MouseDown handler and opens the popup.
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
  ui::Settle();
  EXPECT_TRUE(box->view()->isVisible());  // the press was not kept from the list
  box->hidePopup();
  // The popup is already hidden, so emitting activated(2) directly stands for the operator's
  // choice of Hockey.
  emit box->activated(2);  // the row the operator then chooses
  EXPECT_EQ(window.log.join(" | ").toStdString(), "pop_sport.press=Football | pop_sport=Hockey#2");
  ui::CloseAllWindows();
}

// A radio never takes the keyboard focus, but one the operator pressed loses
// it to the next control pressed or focused, or to a click on the background,
// before that control acts; the window taking the focus from code is no loss.
TEST(ChangeEvents, APressedRadioLosesTheFocusBeforeTheNextControlActs) {
  // The expected log, in order: the first click turns rad_away on. The second click logs nothing.
  // Clicking rad_none logs the loss before rad_none acts. Typing in fld_name logs the loss before
  // fld_name=x. The later click on rad_away, already on, logs nothing. Focusing the window from
  // code logs no loss, but the background click does. Pressing rad_none after that brings no
  // second loss.
  W& window = fw::Single<W>();
  ui::Settle();
  window.log.clear();
  // Set after settling and clearing the log. It logs the radio states at the moment of the loss.
  Get<fw::RadioButton>(window, "rad_away").LostFocus = [&window] { window.log << "rad_away.lost=" + window.Radios(); };
  const auto click = [&window](const char* name) { ui::Click(window.Find(name)); };
  click("rad_away");
  click("rad_away");  // on already: it acts no more, and keeps the focus
  click("rad_none");
  click("rad_away");
  Type(window, "fld_name", "x");
  click("rad_away");
  window.SetFocus();  // the window, which takes no focus by a click, given it by code
  window.log << "window focused";
  // (150, 240) is below rad_none, which ends at y 230, and left of pnl_tabs, which starts at x
  // 200, so the click lands on no control from kControls.
  QTest::mouseClick(window.Content(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 240));
  click("rad_none");  // pressed after the loss: no second one
  EXPECT_EQ(window.log.join(" | ").toStdString(),
            "rad_away=010 | rad_away.lost=010 | rad_none=001 | rad_away=010 | rad_away.lost=010 | fld_name=x | "
            "window focused | rad_away.lost=010 | rad_none=001");
  ui::CloseAllWindows();
}

}  // namespace
