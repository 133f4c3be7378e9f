// The end of the operator's session while Rostavel exports a queue: the run ends as
// Quit does, with 0, once the export under way is stored; when the file stays held
// past the last wait, the failure is written on standard error with the queue's
// players as lines of a roster file, which read in again as the same players.
#include <signal.h>

#include <QTimer>

#include "common/DbAction.h"
#include "framework/app/SessionEnd.h"
#include "framework/database/Database.h"
#include "tests/companion/CsvImportFixture.h"
#include "tests/support/FileHolder.h"
#include "tests/support/QueueGate.h"
#include "tests/support/StandardError.h"

namespace {

const QString kWrittenOut = QStringLiteral("\nThe queue, as lines of a roster file:\n");

class SessionEnd : public CsvImport {
 protected:
  void TearDown() override {
    fw::testing::SetBusyTimeout(-1);
    fw::testing::ResumeSession();
    CsvImport::TearDown();
  }
  // A queue of two players, one with a comma in his school.
  rostavel::wdw_export& Queued() {
    auto& entry = OpenEntry();
    auto& queue = entry.Get<fw::ListBox>("lbox_manstats");
    queue.AddRow({"Ann", "Lee", "7", "Kestwood Pines", "C", "70", "150", "Fr.", "Vale", "AL", "St. Ives, Kent"});
    queue.AddRow({"Bo", "Ng", "8", "Kestwood Pines", "F"});
    return entry;
  }
  // The queue exported; the signal comes while the export waits; `meanwhile` runs
  // once it has been sent. The run's exit code.
  static int ExportThenSignal(rostavel::wdw_export& entry, const std::function<void()>& meanwhile) {
    ui::Click(entry.Get<fw::PushButton>("btn_import"));
    QObject run;
    QTimer::singleShot(0, &run, [&run, meanwhile] {
      raise(SIGTERM);
      QTimer::singleShot(0, &run, meanwhile);
    });
    QTimer::singleShot(120'000, &run, [] { qApp->exit(1); });  // bounds a hang only
    return RostavelApp().Run();
  }
  // The queue exported while the file stays held past the export's last wait: what
  // standard error is given. The file is let go of, and the session goes on.
  QString ExportedWhileHeld(rostavel::wdw_export& entry) {
    FileHolder holder(folder.databasePath());
    QueueGate gate;  // the export waits behind it until the signal has come
    StandardError standardError;
    EXPECT_EQ(ExportThenSignal(entry,
                               [&gate] {
                                 fw::testing::SetBusyTimeout(0);  // its wait is over at once
                                 gate.Open();
                               }),
              0);
    const QString written = standardError.Written();
    holder.Release();
    fw::testing::SetBusyTimeout(-1);
    fw::testing::ResumeSession();
    return written;
  }
  QString Exported() const { return folder.value("SELECT count(*) FROM Basketball WHERE Team='Kestwood Pines'"); }
};

TEST_F(SessionEnd, AnExportUnderWayIsStoredBeforeTheProgramEnds) {
  fw::testing::SetBusyTimeout(600'000);  // the export waits for the file as long as the test holds it
  const QString before = Exported();
  auto& entry = Queued();
  FileHolder holder(folder.databasePath());
  StandardError standardError;
  EXPECT_EQ(ExportThenSignal(entry, [&holder] { holder.Release(); }), 0);
  EXPECT_EQ(Exported().toInt(), before.toInt() + 2);
  EXPECT_EQ(fw::WindowCount(), 0);
  EXPECT_FALSE(standardError.Written().contains("Rostavel")) << "told when all was stored";
}

TEST_F(SessionEnd, AnExportTheFileStaysHeldForIsWrittenOutAsARosterFile) {
  const QString before = Exported();
  EXPECT_EQ(ExportedWhileHeld(Queued()),
            QCoreApplication::applicationName() + ": " + common::DatabaseBusyMessage + kWrittenOut +
                "First Name,Last Name,Number,Team,Position,Height,Weight,Year,City,State,School,Starter,"
                "GP,Points,Assists,Rebounds\n"
                "Ann,Lee,7,Kestwood Pines,C,70,150,Fr.,Vale,AL,\"St. Ives, Kent\",,,,,\n"
                "Bo,Ng,8,Kestwood Pines,F,,,,,,,,,,,\n");
  EXPECT_EQ(Exported(), before);
}

// A queue written out, then read into the same sport through "Import CSV".
struct RoundTrip {
  const char* name;
  QString sport;
  QStringList players;  // every field of each, separated by "|"
};

const RoundTrip kRoundTrips[] = {
    {"football linemen, C and G",
     "Football",
     {"Dale|Orvik|62|Kestwood Pines|C|6-3|290|Sr.|Vale|AL|Vale High|True|10|0|0|0|0|0|0|0",
      "Ross|Tamberly|66|Kestwood Pines|G|6-4|305|Jr.|Kent|OH|St. Ives|False|9|0|0|0|0|0|1|0"}},
    {"football quarterback",
     "Football",
     {"Cal|Brisk|12|Marrowfield Comets|QB|6-2|205|Jr.|Tolland|OH|Tolland West|True|11|182|301|2240|19|7|3|0"}},
    {"basketball guards, G and PG",
     "Basketball",
     {"Ann|Lee|3|Kestwood Pines|G|70|150|Fr.|Vale|AL|Vale High|True|12|140|31|40",
      "Bo|Ng|11|Brenmoor Tide|PG|72|168|Sr.|Kent|OH|Kent Central|False|12|96|77|21"}},
    {"a school with a comma and a quote; names with an apostrophe, a caret and an accent; numbers as written",
     "Football",
     {"Zoë|O'Neil|07|St. Orlan^s Harriers|WR|5'11\"|180|So.|Port Ashby|ME|St. Ives, \"Old\" Kent|true|9|0|41|612.5|"
      "6|0|1|0"}},
};

TEST_F(SessionEnd, WrittenOutLinesReadIntoTheSameSportAsTheSamePlayers) {
  for (const RoundTrip& trip : kRoundTrips) {
    SCOPED_TRACE(trip.name);
    auto& queued = OpenEntry(trip.sport);
    for (const QString& player : trip.players) queued.Get<fw::ListBox>("lbox_manstats").AddRow(player.split('|'));
    const QString written = ExportedWhileHeld(queued);
    ASSERT_TRUE(written.contains(kWrittenOut)) << written.toStdString();
    auto& entry = Entry(trip.sport);
    Import(entry, written.section(kWrittenOut, 1).toUtf8());
    ASSERT_EQ(Bio(entry).ListCount(), trip.players.size()) << TakeMessages().join('\n').toStdString();
    for (int row = 0; row < trip.players.size(); ++row)
      EXPECT_EQ((Row(Bio(entry), row) + Row(Stats(entry), row)).join('|').toStdString(),
                trip.players[row].toStdString());
    ui::CloseAllWindows();
  }
}

}  // namespace
