// "Export Queue to DB": every player checked, then all stored in one transaction or
// none; the queue is emptied only when all are stored.
#include "common/DbAction.h"
#include "framework/database/Database.h"
#include "tests/companion/RostavelFixture.h"
#include "tests/support/FileFaults.h"

namespace {

const QString kCount = "SELECT count(*) FROM Basketball";

class Export : public RostavelTest {
 protected:
  // A manual queue of the players given (cells in list order; missing ones empty).
  rostavel::wdw_export& Queued(const std::vector<QStringList>& players, const QString& sport = "Basketball") {
    auto& entry = OpenEntry(sport);
    for (const QStringList& player : players) entry.Get<fw::ListBox>("lbox_manstats").AddRow(player);
    return entry;
  }
  static int Queue(rostavel::wdw_export& entry) { return entry.Get<fw::ListBox>("lbox_manstats").ListCount(); }
  QString Row(const QString& columns, const QString& first, const QString& table = "Basketball") const {
    return folder.value(QString("SELECT %1 FROM %2 WHERE FirstName='%3'").arg(columns, table, first));
  }
};

TEST_F(Export, StoresTheSportsFiguresAndTheSafeFormsOfItsTexts) {
  auto& entry = Queued({
      {"Ann", "O'Neil", "7", "kestwood PINES", "pg", "70", "150", "Fr.", "Vale", "AL", "St. Ives", "TRUE", "1", "2",
       "3", "4.5"},
      {"Bo", "Ng", "8", "Newcomers", "c", "", " 200 ", "So.", "", "", "", "yes"},
  });
  Press(entry, "btn_import");
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("\n").toStdString();
  EXPECT_EQ(Queue(entry), 0);
  EXPECT_EQ(Row("LastName||'|'||Team||'|'||Position||'|'||Starter||'|'||Height||'|'||sn4||'|'||School", "Ann"),
            "O^Neil|Kestwood Pines|PG|TRUE|70|4.5|St. Ives");
  EXPECT_EQ(Row("typeof(Height)||'|'||typeof(Weight)||'|'||typeof(sn1)", "Ann"), "integer|integer|real");
  EXPECT_EQ(Row("Team||'|'||Position||'|'||Starter||'|'||Height||'|'||typeof(Height)||'|'||Weight||'|'||sn1", "Bo"),
            "Newcomers|C|False||text|200|0.0");   // an empty height stays empty
  EXPECT_EQ(Row("s1+s9+sn5+sn8", "Ann"), "0.0");  // columns the sport does not fill keep their defaults
}

TEST_F(Export, AFootballQueueWritesItsEightFigures) {
  auto& entry = Queued({{"Cal", "Reyes", "12", "Brenmoor Tide", "QB",  "74",   "210", "Jr.", "Tidewater", "OR",
                         "Bay", "False", "11", "180",           "290", "2400", "21",  "7",   "3",         "0"}},
                       "Football");
  Press(entry, "btn_import");
  EXPECT_EQ(Row("sn1||'|'||sn5||'|'||sn6||'|'||sn7||'|'||sn8", "Cal", "Football"), "11.0|21.0|7.0|3.0|0.0");
}

// A roster's height and weight are stored as written, and its starter cell as it
// reads when it says "True"; the search shows them as stored.
TEST_F(Export, HeightsWeightsAndStartersOfARosterFileAreStoredAsWritten) {
  auto& entry = OpenEntry();
  entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
  dialogs.answerFile(WriteFile("heights.csv",
                               "Ann,Lee,7,Kestwood Pines,G,6-0,,Fr.,,,,tRuE,1,2,3,4\n"
                               "Bo,Ng,8,Kestwood Pines,F,\"6'2\"\"\",190 lbs,So.,,,,yes,0,0,0,0\n"));
  Press(entry, "btn_load");
  Press(entry, "btn_export");
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join("\n").toStdString();
  EXPECT_EQ(entry.Get<fw::ListBox>("lbox_bio").ListCount(), 0);
  EXPECT_EQ(Row("Height||'|'||Weight||'|'||typeof(Weight)||'|'||Starter", "Ann"), "6-0||text|tRuE");
  EXPECT_EQ(Row("Height||'|'||Weight||'|'||Starter", "Bo"), "6^2\"|190 lbs|False");

  auto& search = OpenSearch();
  Pick(search.Get<fw::PopupMenu>("popm_searchtype"), "Is");
  search.Get<fw::ComboBox>("cbx_searchterm").SetText("Ng");
  Press(search, "btn_search");
  auto& results = search.Get<fw::ListBox>("lbox_statsquery");
  ASSERT_EQ(results.ListCount(), 1);
  EXPECT_EQ(results.Cell(0, 5), "6'2\"");
  EXPECT_EQ(results.Cell(0, 6), "190 lbs");
}

TEST_F(Export, ABadRowIsToldWithItsColumnAndNothingIsStored) {
  const struct {
    const char* what;
    QStringList second;
    QString message;
  } cases[] = {
      {"no team",
       {"Bo", "Ng", "8", " "},
       "Player 2 of the queue (Bo Ng): \"Team\" is empty: every player needs a first name, a last name and a team.\n"
       "Nothing was exported; the queue is kept."},
      {"a figure that is no number",
       {"Bo", "Ng", "8", "T", "C", "70", "180", "", "", "", "", "", "6'2"},
       "Player 2 of the queue (Bo Ng): \"GP\" must be a plain number such as 72, not \"6'2\".\nNothing was exported; "
       "the queue is kept."},
      {"a negative figure",
       {"Bo", "Ng", "8", "T", "C", "", "", "", "", "", "", "", "", "-3"},
       "Player 2 of the queue (Bo Ng): \"Points\" must be a plain number such as 72, not \"-3\".\nNothing was "
       "exported; the queue is kept."},
      {"every field empty",
       {"", " ", "", ""},
       "Player 2 of the queue (every field empty): \"First Name\" is empty: every player needs a first name, a last "
       "name and a team.\nNothing was exported; the queue is kept."},
  };
  const QString before = folder.value(kCount);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto& entry = Queued({{"Ann", "Lee", "7", "T", "C"}, c.second});
    Press(entry, "btn_import");
    EXPECT_EQ(TakeMessages(), QStringList({c.message}));
    EXPECT_EQ(Queue(entry), 2);
    EXPECT_EQ(folder.value(kCount), before);
    ui::CloseAllWindows();
  }
}

// The queue's lists show no numbers and a roster's blank rows are not queued: a player
// at fault is told by its place in the queue and by its names, or else by its first
// filled field, as the queue shows them.
TEST_F(Export, APlayerAtFaultIsToldAsTheQueueShowsIt) {
  const QByteArray before =
      "First Name,Last Name,Number,Team,Position\r\n"
      ",,,,\r\n"
      "Ann,Lee,7,Kestwood Pines,G\r\n"
      ",,,,\r\n"
      ",,,,\r\n"
      "Bo,Ng,8,Kestwood Pines,F\r\n";
  const QString told =
      "Player 3 of the queue (%1): \"%2\" is empty: every player needs a first name, a last name and a team.\n"
      "Nothing was exported; the queue is kept.";
  const struct {
    QByteArray seventh;  // the spreadsheet's row 7, the queue's third player
    QString shown, empty;
  } cases[] = {
      {"Cy,,9,Kestwood Pines,C", "Cy", "Last Name"},
      {" ,Oz,9,Kestwood Pines,C", "Oz", "First Name"},
      {"Cy,Oz,9,,C", "Cy Oz", "Team"},
      {",,9,Kestwood Pines,C", "Number 9", "First Name"},
      {",,,,C", "Position C", "First Name"},
  };
  const QString count = folder.value(kCount);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seventh.toStdString());
    auto& entry = OpenEntry();
    entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
    dialogs.answerFile(WriteFile("gaps.csv", before + c.seventh + "\r\n,,,,\r\n"));
    Press(entry, "btn_load");
    ASSERT_TRUE(TakeMessages().isEmpty());
    Press(entry, "btn_export");
    EXPECT_EQ(TakeMessages(), QStringList({told.arg(c.shown, c.empty)}));
    EXPECT_EQ(entry.Get<fw::ListBox>("lbox_bio").ListCount(), 3);
    EXPECT_EQ(folder.value(kCount), count);
    ui::CloseAllWindows();
  }
}

TEST_F(Export, WhileAnotherProgramHoldsTheFileTheQueueIsKept) {
  auto& entry = OpenEntry();
  entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
  dialogs.answerFile(WriteFile("two.csv", "Ann,Lee,1,Kestwood Pines,C\nBo,Ng,2,Kestwood Pines,F\n"));
  Press(entry, "btn_load");
  const QString before = folder.value(kCount);
  {
    const filefault::InForce locked(folder, filefault::Fault::Locked);
    Press(entry, "btn_export");
  }
  EXPECT_EQ(TakeMessages(), QStringList({common::DatabaseBusyMessage}));
  EXPECT_EQ(entry.Get<fw::ListBox>("lbox_bio").ListCount(), 2);
  EXPECT_EQ(entry.Get<fw::ListBox>("lbox_csvstats").ListCount(), 2);
  EXPECT_EQ(folder.value(kCount), before);

  Press(entry, "btn_export");  // once the other program is done, it goes in
  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_EQ(folder.value(kCount).toInt(), before.toInt() + 2);
}

// Whichever statement fails, the queue stays whole, nothing is stored and one message
// tells the database's reason.
TEST_F(Export, AFailedStatementStoresNothingAndKeepsTheQueue) {
  const QString before = folder.value(kCount);
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    auto& entry = Queued({{"Ann", "Lee", "7", "T", "C"}, {"Bo", "Ng", "8", "T", "C"}, {"Cy", "Oz", "9", "T", "C"}});
    fw::testing::FailNthStatement(n, "disk I/O error");
    Press(entry, "btn_import");
    const int statements = fw::testing::StatementsSince();
    fw::testing::FailNthStatement(0);
    if (statements < n) {  // every statement ran: the export is through
      EXPECT_EQ(Queue(entry), 0);
      EXPECT_GT(n, 6);  // teams, begin, the insertion prepared, three rows, commit
      break;
    }
    EXPECT_EQ(TakeMessages(), QStringList({"disk I/O error"}));
    EXPECT_EQ(Queue(entry), 3);
    EXPECT_EQ(folder.value(kCount), before);
    ui::CloseAllWindows();
  }
}

// A database file that cannot be used is told once, with its reason and the file's
// name where that is the reason, and each queue is kept for when the file is mended.
TEST_F(Export, ABadDatabaseFileIsToldWithItsReasonAndTheQueueIsKept) {
  const QString kept = ".\nNothing was exported; the queue is kept.";
  const QString file = "\"" + folder.databasePath() + "\"";
  using filefault::Fault;
  const struct {
    const char* what;
    Fault fault;
    QString told;
  } cases[] = {
      {"empty", Fault::Empty, "the file " + file + " is empty"},
      {"not a database", Fault::NotADatabase, "the file " + file + " is not this program's database"},
      {"missing", Fault::Missing, folder.databaseMissing()},
  };
  const QByteArray sound = folder.snapshot();
  const QString before = folder.value(kCount);
  for (const auto& c : cases) {
    for (const char* button : {"btn_import", "btn_export"}) {
      SCOPED_TRACE(std::string(c.what) + ", " + button);
      auto& entry = Queued({{"Ann", "Lee", "7", "T", "C"}});
      entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
      dialogs.answerFile(WriteFile("two.csv", "Bo,Ng,8,T,F\nCy,Oz,9,T,G\n"));
      Press(entry, "btn_load");
      {
        const filefault::InForce fault(folder, c.fault);
        Press(entry, button);
        EXPECT_TRUE(fault.Untouched());
      }
      EXPECT_EQ(TakeMessages(), QStringList({"The Database is Not Connected: " + c.told + kept}));
      EXPECT_EQ(Queue(entry), 1);
      EXPECT_EQ(entry.Get<fw::ListBox>("lbox_bio").ListCount(), 2);
      EXPECT_EQ(folder.value(kCount), before);
      Press(entry, button);  // the file mended, the queue goes in
      EXPECT_TRUE(TakeMessages().isEmpty());
      EXPECT_EQ(folder.value(kCount).toInt(), before.toInt() + (QString(button) == "btn_import" ? 1 : 2));
      folder.restore(sound);
      ui::CloseAllWindows();
    }
  }
}

TEST_F(Export, AQueueGoesIntoTheSportItsWindowWasOpenedFor) {
  auto& entry = Queued({{"Ann", "Lee", "7", "T", "C"}});
  rostavel::App().Sport = "Football";  // as a later choice in "Select Options" would
  Press(entry, "btn_import");
  EXPECT_EQ(Row("count(*)", "Ann"), "1");
  EXPECT_EQ(Row("count(*)", "Ann", "Football"), "0");
}

TEST_F(Export, AnEmptyQueueStoresNothingAndSaysNothing) {
  auto& entry = Queued({});
  const QString before = folder.value(kCount);
  Press(entry, "btn_import");
  EXPECT_TRUE(dialogs.messages().isEmpty());
  EXPECT_EQ(folder.value(kCount), before);
}

}  // namespace
