// Two programs on one file, both counting one player: the basketball editor
// here, and another program's editor whose store runs on a connection of its
// own. Clicks in turns, up and down, with the reset, some of them landing while
// this editor's own store still waits on its queue: every click is counted on
// what is stored when it gets there, none is lost or counted twice, and after
// each of its clicks this editor shows what is stored. Once its own stores are
// answered, it reads the row again on its own and shows what the other stored.
#include "common/Schema.h"
#include "framework/database/BusyWait.h"
#include "tallovar/stats_editors/StoredCounts.h"
#include "tests/stats_editors/EditorFixture.h"
#include "tests/support/FileHolder.h"
#include "tests/support/QueueGate.h"

namespace {

using stats_editors::ArrowRule;

// The basketball editor's figures and the columns that hold them.
const stats_editors::Counter kCounters[] = {{"txt_FGM", "s1"},     {"txt_FGA", "s2"}, {"txt_3PTM", "s3"},
                                            {"txt_3PTA", "s4"},    {"txt_FTM", "s5"}, {"txt_FTA", "s6"},
                                            {"txt_assists", "s7"}, {"txt_reb", "s8"}, {"txt_foul", "s9"}};

const ArrowRule& Rule(const QString& handler) {
  for (const ArrowRule& rule : wdw_Stats_Basketball::Arrows())
    if (stats_editors::HandlerName(rule) == handler) return rule;
  throw std::runtime_error("no arrow event " + handler.toStdString());
}

struct Case {
  const char* name;
  const char* figure;  // the figure watched, and its column
  const char* column;
  int start;
  // The changes in turns, a word each: H for a click here (this program's editor)
  // or T for one there (the other program's), then the arrows' number and + or -,
  // or R for the reset. A word here ending in "!" is overtaken: its store waits on
  // the queue until the next word, the other program's, has stored its own.
  const char* turns;
  int stored;  // at the end
};
class CountingTogether : public EditorTest {
 protected:
  // The change of a word, as an arrow event ("UpDownArrows5_Up") or "reset".
  static QString Event(const QString& word) {
    if (word.mid(1).startsWith('R')) return "reset";
    const QString arrows = word.mid(1).remove('!');
    return "UpDownArrows" + arrows.chopped(1) + (arrows.endsWith('+') ? "_Up" : "_Down");
  }
  // The other program's click or reset on Desmond Achterberg, stored as its editor stores it.
  void ClickThere(const QString& event) const {
    const qint64 rowid = folder.value("SELECT rowid FROM Basketball WHERE LastName='Achterberg'").toLongLong();
    const stats_editors::Change change = event == "reset" ? nullptr : &Rule(event);
    const stats_editors::Stored stored = stats_editors::StoreChanges(
        common::table::Basketball, kCounters, {rowid, {"Desmond", "Achterberg"}, "Marrowfield Comets"}, {&change, 1});
    EXPECT_EQ(stored.outcome, stats_editors::Stored::Done) << stored.said.toStdString();
  }
  // The click or reset on this program's editor, as the operator makes it.
  static void ClickHere(const fw::Window& editor, const QString& event) {
    if (event == "reset")
      ui::Click(editor.Find("btn_reset"));
    else
      ui::ClickArrow(editor.Find(event.section('_', 0, 0)), event.endsWith("_Up"));
    ui::Settle();
  }
};

TEST_F(CountingTogether, EveryClickOfBothProgramsCountsOnWhatIsStored) {
  const Case cases[] = {
      {"ten assists in turns", "txt_assists", "s7", 0, "H5+ T5+ H5+ T5+ H5+ T5+ H5+ T5+ H5+ T5+", 10},
      {"each click overtaken while its store waits", "txt_assists", "s7", 0, "H5+! T5+ H5+! T5+ H5+", 5},
      {"down in turns to the floor, never below", "txt_reb", "s8", 5, "H6- T6- H6-! T6- H6- T6- H6-", 0},
      {"up and down, both ways", "txt_assists", "s7", 3, "H5+ T5- H5-! T5+ H5+ T5+", 5},
      // Made shots move their attempts too, and the points shown follow what is stored.
      {"two-pointers in turns", "txt_FGA", "s2", 1, "H1+ T1+ H1+! T2+ H1-", 4},
      {"fouls in turns stop at five", "txt_foul", "s9", 2, "H9+ T9+ H9+! T9+ H9+", 5},
      // The later of a reset and a click in the file wins: a reset clears what
      // is stored when it gets there, and a click after it counts from zero.
      {"a click stored before the reset gets there is cleared", "txt_assists", "s7", 4, "HR! T5+", 0},
      {"a click after the other program's reset counts from zero", "txt_assists", "s7", 4, "H5+! TR H5+", 2},
      {"a click after this program's reset counts from zero", "txt_assists", "s7", 4, "T5+ HR T5+ H5+", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.exec(QString("UPDATE Basketball SET s1=0, s2=0, s3=0, s5=0, %1=%2 WHERE LastName='Achterberg'")
                    .arg(c.column)
                    .arg(c.start));
    auto& editor = ShowEditorFrom(OpenBasketballConsole(), "Basketball");
    const auto stored = [&](const char* column) {
      return folder.value(QString("SELECT %1 FROM Basketball WHERE LastName='Achterberg'").arg(column));
    };
    const QStringList words = QString(c.turns).split(' ');
    for (qsizetype i = 0; i < words.size(); ++i) {
      const QString& word = words[i];
      SCOPED_TRACE(word.toStdString());
      if (word.startsWith('T')) {
        ClickThere(Event(word));
        continue;
      }
      if (word.endsWith('!')) {
        QueueGate gate;
        ClickHere(editor, Event(word));
        ClickThere(Event(words.at(++i)));
      } else {
        ClickHere(editor, Event(word));
      }
      ui::AwaitDatabase();
      EXPECT_EQ(text(editor, c.figure), stored(c.column)) << "the editor shows a figure that is not stored";
      const int points = 2 * stored("s1").toInt() + 3 * stored("s3").toInt() + stored("s5").toInt();
      EXPECT_EQ(text(editor, "txt_points"), QString::number(points));
    }
    EXPECT_EQ(stored(c.column), QString::number(c.stored));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    ui::CloseAllWindows();
  }
}

// The other program counts after this editor's last click was stored: the editor,
// shown, reads the row again on its own and shows what it holds, and the console's
// preview follows. Held by the other program meanwhile, the file is nothing to tell:
// the editor shows what it last read until the row can be read again.
TEST_F(CountingTogether, OnceItsOwnStoresAreAnsweredTheEditorShowsWhatTheOtherProgramStored) {
  const struct {
    const char* what;
    bool held;  // the file, once the other program has counted, until the editor has met it held a few times
  } cases[] = {{"the file free", false}, {"the file held a while after", true}};
  stats_editors::testing::SetLookAgainEvery(10);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.exec("UPDATE Basketball SET s7=0 WHERE LastName='Achterberg'");
    auto& console = OpenBasketballConsole();
    auto& editor = ShowEditorFrom(console, "Basketball");
    ClickHere(editor, "UpDownArrows5_Up");
    ui::AwaitDatabase();
    ASSERT_EQ(text(editor, "txt_assists"), "1");
    if (c.held) {
      QueueGate gate;  // no read of the editor's runs before the file is held
      for (int i = 0; i < 4; ++i) ClickThere("UpDownArrows5_Up");
      FileHolder holder(folder.databasePath());
      const int waits = fw::testing::BusyWaits();
      gate.Open();
      ASSERT_TRUE(ui::Await([&] { return fw::testing::BusyWaits() > waits + 3; })) << "the row was not read again";
      EXPECT_EQ(text(editor, "txt_assists"), "1");
    } else {
      for (int i = 0; i < 4; ++i) ClickThere("UpDownArrows5_Up");
    }
    EXPECT_TRUE(ui::Await([&] { return text(editor, "txt_assists") == "5"; }))
        << text(editor, "txt_assists").toStdString();
    EXPECT_TRUE(ui::Await([&] { return preview(console) == "FG: 0-0; PTS: 0; Assists: 5; REB: 0"; }))
        << preview(console).toStdString();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
    ui::CloseAllWindows();
  }
}

// Hidden while the other program counted, the editor shows what it stored once
// shown again, and the console's preview with it.
TEST_F(CountingTogether, ShownAgainTheEditorShowsWhatTheOtherProgramCountedMeanwhile) {
  auto& console = OpenBasketballConsole();
  auto& editor = ShowEditorFrom(console, "Basketball");
  ASSERT_EQ(text(editor, "txt_assists"), "0");
  ui::Click(console.Find("btn_editstats"));
  ASSERT_FALSE(editor.Visible());
  for (int i = 0; i < 3; ++i) ClickThere("UpDownArrows5_Up");
  ui::Click(console.Find("btn_editstats"));
  ui::AwaitDatabase();
  EXPECT_EQ(text(editor, "txt_assists"), "3");
  EXPECT_EQ(preview(console), "FG: 0-0; PTS: 0; Assists: 3; REB: 0");
}

}  // namespace
