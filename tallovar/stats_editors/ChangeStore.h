#pragma once
// A statistics editor's store of the changes made on the loaded player's row:
// the clicks and resets go to the database's work queue, in the order made, to
// be made on what the row holds when they get there (StoredCounts.h). It keeps
// the figures last stored or read and the changes still on their way, which the
// editor shows together; once its stores are answered it reads the row again
// when asked, so what another program stored since shows too. A refused change
// is told: at once while its row is loaded, with the changes made since taken
// back (refused as another program held the file, once the row has been read
// again); of a row loaded before, or once the editor has gone, when the last
// store of that row has answered.
#include <QObject>
#include <QTimer>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "tallovar/stats_editors/StoredCounts.h"

namespace stats_editors {

class EditorView;

class ChangeStore : public QObject {
 public:
  ChangeStore(EditorView& editor, QString table, std::vector<Counter> counters);

  // Another player is being read: no row takes the changes until WriteInto.
  void Forget();
  // The row read, with its figures in the order of the counters.
  void WriteInto(const LoadedRow& row, std::vector<int> figures);
  const std::optional<LoadedRow>& Row() const { return row_; }
  // The loaded row's figures as last read or stored, in the order of the counters.
  const std::vector<int>& StoredFigures() const { return stored_; }
  // The changes not stored yet, in the order made.
  std::vector<Change> OnTheirWay() const;
  // No store sent is still unanswered.
  bool AllAnswered() const { return sending_ == 0; }

  // The change is sent once the event loop has drawn it, with the others made in
  // the same turn.
  void Add(Change change);
  // Sends the changes not sent yet to the loaded row now; with no row loaded they
  // are dropped.
  void Send();
  // The loaded row read again, once every store sent is answered and none waits
  // to be sent: another program's changes since then show, and the console's
  // preview follows. Nothing is told: a file held or a row gone is met by the
  // next click.
  void LookAgain();

 private:
  // The changes sent together to the loaded row, in the order made.
  struct Batch {
    int serial;
    std::vector<Change> changes;
  };
  // The stores sent for one loaded row since it was loaded or last refused, shared
  // with their jobs: once one is refused, those sent after it are taken back with it.
  struct RowStores {
    std::atomic<bool> refused = false;  // set on the work queue
    // On the event loop:
    int out = 0;                     // sent, not answered yet
    bool told = false;               // the refusal has been told
    Stored refusal;                  // why, once refused
    std::vector<QString> notStored;  // the changes refused, as the editor describes them
  };

  void Answered(int row, const Batch& sent, const Stored& stored, RowStores& stores);
  // Clicks not counted while another program held the file, told once the row is read again.
  void ReadAgainThenTell(const QString& changes);
  // The refused changes of a row no longer loaded, or of an editor gone, told
  // together once the last of its stores has answered.
  static void Gather(const std::shared_ptr<RowStores>& stores, const Stored& stored, const std::vector<QString>& made,
                     const QString& player, bool open);

  EditorView& editor_;
  const QString table_;
  const std::vector<Counter> counters_;
  std::optional<LoadedRow> row_;
  int rows_ = 0;                  // the rows read or being read; an answer is shown only for the newest
  std::vector<int> stored_;       // the loaded row's figures as last read, in the order of the counters
  std::vector<Change> pending_;   // made this turn, not sent yet
  std::deque<Batch> unanswered_;  // sent for the loaded row, not answered yet
  int serial_ = 0;                // the newest batch sent
  int sending_ = 0;               // stores sent and not answered
  bool looking_ = false;          // a read of LookAgain is out
  std::shared_ptr<RowStores> stores_ = std::make_shared<RowStores>();
  QTimer timer_;
};

}  // namespace stats_editors
