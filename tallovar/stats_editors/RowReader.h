#pragma once
// A statistics editor's reader of the chosen player's row: the first row of his
// key, by rowid, read on the database's work queue after every store sent
// before, so a file another program holds never holds the event loop. Only the
// newest read is answered. The clicks and resets made while it is read wait for
// it and are done once it has been, or told why not. Every value is bound; the
// table comes from the sport whitelist and the columns from the fixed game
// columns.
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "common/PlayerKey.h"

namespace stats_editors {

class EditorView;

class RowReader : public QObject {
 public:
  RowReader(EditorView& editor, QString table, QStringList columns);

  // The answer comes through the editor's Loaded or Gone; a read that fails is
  // told once and leaves no row loaded.
  void Read(const common::PlayerKey& key, const QString& team);
  // True while a read is out: the click or reset (`done`: "counted", "reset") waits for it.
  bool Defers(const char* done, std::function<void()> later);
  // Why a click or reset was not done: no row carries the player, or it could not be read.
  void SayWhyNotRead(const char* done) const;
  // The clicks made while the figures were being read, when that read goes
  // unanswered (another player chosen, the editor closing), are told not counted.
  void DropEarly(bool closing);

 private:
  // What a read on the work queue found.
  struct Found {
    bool read = false;
    std::optional<qint64> rowid;  // none: no such row
    std::vector<int> figures;     // in the order of the columns
    QString message;
  };
  // A click or reset made while the player's figures were being read.
  struct Deferred {
    const char* done;
    std::function<void()> run;
  };

  void Answered(const common::PlayerKey& key, const QString& team, const Found& found, int action);

  EditorView& editor_;
  const QString table_;
  const QStringList columns_;
  int ticket_ = 0;                            // the newest read asked for; answers to older ones are dropped
  std::optional<common::PlayerKey> reading_;  // whose figures the newest read reads, until answered
  std::vector<Deferred> early_;               // made meanwhile
  QString unread_;  // why the chosen player's figures could not be read, as told after the fact
};

}  // namespace stats_editors
