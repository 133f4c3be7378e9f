#pragma once
// The statistics editors while another program holds the database file: the
// file's path, a click, the console's preview and the air's clock, the program's
// run quit by the operator, and every wait put back as the programs have it.
#include "framework/base/Text.h"
#include "framework/database/BusyWait.h"
#include "framework/database/Database.h"
#include "framework/database/WorkQueue.h"
#include "tallovar/stats_editors/StoredCounts.h"
#include "tests/stats_editors/EditorFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TallovarApp.h"

class HeldFile : public EditorTest {
 protected:
  void TearDown() override {
    fw::testing::SetBusyTimeout(-1);
    fw::testing::DriveWaitClock(false);
    stats_editors::testing::SetPatience(-1);
    EditorTest::TearDown();
  }
  QString file() const { return folder.path() + "/Tallovar.rsd"; }
  // Whether a statement of the database's work has been seen waiting for the held
  // file a few times (its wait begun, its end set) before all of that work answered.
  static bool awaitWaiting() {
    const int waits = fw::testing::BusyWaits();
    const auto waited = [waits] { return fw::testing::BusyWaits() > waits + 5; };
    const auto answered = [] { return fw::WorkQueue::Database().Drained(); };
    ui::Await([&] { return waited() || answered(); });
    return waited() && !answered();
  }
  QString assists(const QString& last) const {
    return folder.value("SELECT s7 FROM Basketball WHERE LastName='" + last + "'");
  }
  static QString airClock() { return onAir().Get<fw::Label>("txt_time").Text(); }
  // The game time the on-air clock has counted down to, in seconds (to the tenth).
  static double gameTime() { return onAir().Minutes * 60 + onAir().Seconds; }
  static void click(const fw::Window& editor, const char* arrows) {
    ui::ClickArrow(editor.Find(arrows), true);
    ui::Settle();
  }
  // The program's run, ended by `end`, then `afterEnd` once its event loop has ended.
  static int runThenEnd(std::function<void()> end, std::function<void()> afterEnd) {
    return RunThenEnd(TallovarApp(), std::move(end), std::move(afterEnd));
  }
  static int runThenQuit(const fw::Window& window, std::function<void()> afterQuit) {
    return runThenEnd([&window] { ui::Key(window, Qt::Key_Q, Qt::ControlModifier); }, afterQuit);
  }
};
