// The end of the operator's session while Rostavel exports a queue: the run ends as
// Quit does, with 0, once the export under way is stored; when the file stays held
// past the last wait, the failure is written on standard error with the queue's
// players as lines of a roster file, to be read in again.
#include <signal.h>

#include <QTimer>

#include "common/DbAction.h"
#include "framework/app/SessionEnd.h"
#include "framework/database/Database.h"
#include "tests/companion/RostavelFixture.h"
#include "tests/support/FileHolder.h"
#include "tests/support/QueueGate.h"
#include "tests/support/StandardError.h"

namespace {

class SessionEnd : public RostavelTest {
 protected:
  void TearDown() override {
    fw::testing::SetBusyTimeout(-1);
    fw::testing::ResumeSession();
    RostavelTest::TearDown();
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
  auto& entry = Queued();
  FileHolder holder(folder.databasePath());
  QueueGate gate;  // the export waits behind it until the signal has come
  StandardError standardError;
  EXPECT_EQ(ExportThenSignal(entry,
                             [&gate] {
                               fw::testing::SetBusyTimeout(0);  // its wait is over at once
                               gate.Open();
                             }),
            0);
  EXPECT_EQ(standardError.Written(), QCoreApplication::applicationName() + ": " + common::DatabaseBusyMessage +
                                         "\nThe queue, as lines of a roster file:\n"
                                         "Ann,Lee,7,Kestwood Pines,C,70,150,Fr.,Vale,AL,\"St. Ives, Kent\",,,,,\n"
                                         "Bo,Ng,8,Kestwood Pines,F,,,,,,,,,,,\n");
  holder.Release();
  EXPECT_EQ(Exported(), before);
}

}  // namespace
