// A roster read and a queue stored off the event loop: while either waits, the entry
// window goes on answering and painting with its pointer busy, and nothing reads or
// changes a queue; afterwards every player is shown, or stored, once. The database's
// work queue is held at a gate, so the work waits as long as the test wants, whatever
// the machine's speed. A cell of a very long text draws only its start.
#include <QAbstractItemModel>
#include <QEvent>
#include <QTableView>

#include "tests/companion/RostavelFixture.h"
#include "tests/support/QueueGate.h"

namespace {

// What reads or changes a queue.
const char* const kQueueControls[] = {"btn_load",   "btn_export", "lbox_bio",   "lbox_csvstats", "PushButton1",
                                      "btn_remove", "btn_clear",  "btn_import", "lbox_manstats"};

// Counts the paints of a widget.
class Paints : public QObject {
 public:
  explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

class LongWork : public RostavelTest {
 protected:
  rostavel::wdw_export& Entry() {
    auto& entry = OpenEntry();
    entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
    EXPECT_TRUE(ui::AwaitExposed(entry.Handle()));
    return entry;
  }
  static fw::ListBox& List(rostavel::wdw_export& entry, const char* name) { return entry.Get<fw::ListBox>(name); }

  // The window, its work held at the gate: it paints and answers typing, its pointer
  // is busy, and no control that reads or changes a queue takes a click or a key, on
  // either page.
  void ExpectAnswering(rostavel::wdw_export& entry) {
    EXPECT_EQ(entry.Handle()->cursor().shape(), Qt::BusyCursor);
    for (const char* name : kQueueControls) EXPECT_FALSE(entry.Find(name).widget()->isEnabled()) << name;
    Paints paints(entry.Content());
    entry.Content()->update();
    EXPECT_TRUE(ui::Await([&] { return paints.count > 0; }));
    auto& pages = entry.Get<fw::PagePanel>("tab_stats");
    const int shown = pages.Value();
    for (const int page : {0, 1}) {
      pages.SetValue(page);
      for (const char* name : kQueueControls)
        if (entry.Find(name).widget()->isVisible()) ui::Click(entry.Find(name));
    }
    pages.SetValue(0);
    auto& first = entry.Get<fw::EditField>("edit_impfirstname");
    ui::Type(first, "Zed");
    EXPECT_EQ(first.Text(), "Zed");
    ui::Key(entry, Qt::Key_Return);  // the default button, "Add to Queue", is off too
    pages.SetValue(shown);
    ui::Settle();
  }
  void ExpectDone(rostavel::wdw_export& entry) {
    EXPECT_NE(entry.Handle()->cursor().shape(), Qt::BusyCursor);
    for (const char* name : kQueueControls) EXPECT_TRUE(entry.Find(name).widget()->isEnabled()) << name;
  }
};

TEST_F(LongWork, WhileARosterIsReadTheWindowAnswersAndTheQueueStaysAsItWas) {
  auto& entry = Entry();
  dialogs.answerFile(WriteFile("one.csv", "Keep,Me,1,T,C\n"));
  Press(entry, "btn_load");
  QueueGate gate;
  ASSERT_TRUE(gate.AwaitReached());
  dialogs.answerFile(WriteFile("three.csv", "Ann,Lee,7,T,G\nBo,Ng,8,T,F\nCy,Oz,9,T,C\n"));
  ui::Click(entry.Find("btn_load"));
  ui::Settle();
  EXPECT_EQ(Column(List(entry, "lbox_bio"), 0), QStringList({"Keep"}));
  ExpectAnswering(entry);
  EXPECT_EQ(dialogs.count(ScriptedDialogs::Kind::OpenFile), 2);  // the second click asked for no file
  EXPECT_EQ(List(entry, "lbox_manstats").ListCount(), 0);

  gate.Open();
  ui::AwaitDatabase();
  EXPECT_EQ(Column(List(entry, "lbox_bio"), 0), QStringList({"Ann", "Bo", "Cy"}));
  EXPECT_EQ(List(entry, "lbox_csvstats").ListCount(), 3);
  ExpectDone(entry);
}

TEST_F(LongWork, WhileAQueueIsStoredTheWindowAnswersAndEveryPlayerIsStoredOnce) {
  const QString count = "SELECT count(*) FROM Basketball WHERE Team='Held'";
  for (const char* button : {"btn_export", "btn_import"}) {
    SCOPED_TRACE(button);
    auto& entry = Entry();
    dialogs.answerFile(WriteFile("two.csv", "Ann,Lee,7,Held,G\nBo,Ng,8,Held,F\n"));
    Press(entry, "btn_load");
    List(entry, "lbox_manstats").AddRow({"Cy", "Oz", "9", "Held", "C"});
    const int before = folder.value(count).toInt();
    QueueGate gate;
    ASSERT_TRUE(gate.AwaitReached());
    ui::Click(entry.Find(button));
    ui::Settle();
    ExpectAnswering(entry);
    EXPECT_EQ(List(entry, "lbox_bio").ListCount(), 2);
    EXPECT_EQ(List(entry, "lbox_manstats").ListCount(), 1);

    gate.Open();
    ui::AwaitDatabase();
    const bool csv = QString(button) == "btn_export";
    EXPECT_EQ(folder.value(count).toInt(), before + (csv ? 2 : 1));
    EXPECT_EQ(List(entry, "lbox_bio").ListCount(), csv ? 0 : 2);
    EXPECT_EQ(List(entry, "lbox_manstats").ListCount(), csv ? 1 : 0);
    ExpectDone(entry);
    ui::CloseAllWindows();
  }
}

// Closing the window lets its work end by itself: a queue is stored whole, a roster read
// goes unseen; nothing is told.
TEST_F(LongWork, AWindowClosedDuringItsWorkLeavesTheWorkWhole) {
  const QString count = "SELECT count(*) FROM Basketball WHERE Team='Closed'";
  const int before = folder.value(count).toInt();
  for (const char* button : {"btn_export", "btn_load"}) {
    SCOPED_TRACE(button);
    auto& entry = Entry();
    dialogs.answerFile(WriteFile("two.csv", "Ann,Lee,7,Closed,G\nBo,Ng,8,Closed,F\n"));
    Press(entry, "btn_load");
    const int stored = folder.value(count).toInt();
    if (QString(button) == "btn_load") dialogs.answerFile(WriteFile("one.csv", "Cy,Oz,9,Closed,C\n"));
    QueueGate gate;
    ASSERT_TRUE(gate.AwaitReached());
    ui::Click(entry.Find(button));
    ui::Settle();
    EXPECT_EQ(Column(List(entry, "lbox_bio"), 0), QStringList({"Ann", "Bo"}));  // still at work
    EXPECT_EQ(folder.value(count).toInt(), stored);
    entry.Close();
    gate.Open();
    ui::AwaitDatabase();
    EXPECT_TRUE(TakeMessages().isEmpty());
  }
  EXPECT_EQ(folder.value(count).toInt(), before + 2);
}

// A field of millions of characters: the cell lays out only as much as a screen can
// show; the queue and the stored row keep the whole text.
TEST_F(LongWork, ACellOfAVeryLongTextDrawsItsStartAndKeepsTheWhole) {
  auto& entry = Entry();
  const QString school = QString(3'000'000, 'S');
  dialogs.answerFile(WriteFile("long.csv", "Ann,Lee,7,Long,G,70,150,Fr.,Vale,AL," + school.toUtf8() + ",True\n"));
  Press(entry, "btn_load");
  auto& stats = List(entry, "lbox_csvstats");
  auto* table = static_cast<QTableView*>(stats.widget());
  const QModelIndex cell = table->model()->index(0, rostavel::Field::School - rostavel::Field::Height);
  const QString drawn = table->model()->data(cell, Qt::DisplayRole).toString();
  EXPECT_LE(drawn.size(), 2001);
  EXPECT_TRUE(drawn.startsWith("SSSS"));
  EXPECT_TRUE(drawn.endsWith(QChar(0x2026)));
  EXPECT_EQ(table->model()->data(cell, Qt::EditRole).toString(), school);  // what an edit starts from
  EXPECT_EQ(stats.Cell(0, cell.column()), school);
  table->scrollTo(cell);
  Paints paints(table->viewport());
  table->viewport()->update();
  EXPECT_TRUE(ui::Await([&] { return paints.count > 0; }));

  Press(entry, "btn_export");
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(folder.value("SELECT length(School) FROM Basketball WHERE Team='Long'"), "3000000");
}

}  // namespace
