#include "companion/UnstoredQueue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <utility>

#include "common/Schema.h"
#include "common/Sports.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Paths.h"
#include "framework/database/BusyWait.h"
#include "framework/database/WorkQueue.h"

namespace rostavel {
namespace {

// How long the last try waits for a file another program holds, as a store of the
// statistics editors does; at quit the program's own last wait ends it sooner.
constexpr std::chrono::seconds kPatience{30};

// %1: how many players, %2: why.
const QString kNotStored = QStringLiteral("The queue of %1 was not stored.\n%2\n");
const QString kWrittenTo =
    QStringLiteral("Its players are in the roster file \"%1\", which \"Import CSV\" reads as it is.");
// %1: why each folder refused the file, %2: its lines.
const QString kNotWritten =
    QStringLiteral("No roster file could be written (%1). The queue, as lines of a roster file:\n%2");

// Beside the database, where the operator finds the programs' files; else the operator's own folder.
QStringList Folders() {
  return {QFileInfo(fw::ProgramFile(common::DatabaseFileName)).absolutePath(), QDir::homePath()};
}

// The path of the file written, or why the folder refused it.
struct Written {
  QString path;
  QString refused;
};

// A file of its own, never one written before: a second of the same name gets " (2)".
Written WriteNew(const QString& folder, const QString& name, const QByteArray& bytes) {
  for (int copy = 1;; ++copy) {
    QFile file(QDir(folder).filePath(copy == 1 ? name + ".csv" : QString("%1 (%2).csv").arg(name).arg(copy)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (file.exists()) continue;
      return {{}, folder + ": " + file.errorString()};
    }
    if (file.write(bytes) == bytes.size() && file.flush()) return {file.fileName(), {}};
    const QString refused = folder + ": " + file.errorString();
    file.remove();
    return {{}, refused};
  }
}

// Named for what it holds and when: "Basketball queue not stored 2025-01-31 17.04.09.csv".
QString WriteOut(const common::Sport& sport, const QueuedPlayers& players) {
  const QString name =
      sport.table + " queue not stored " + QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
  const QString lines = RosterLines(sport, players).join('\n');
  QStringList refusals;
  for (const QString& folder : Folders()) {
    const Written written = WriteNew(folder, name, (lines + '\n').toUtf8());
    if (!written.path.isEmpty()) return kWrittenTo.arg(written.path);
    refusals << written.refused;
  }
  return kNotWritten.arg(refusals.join("; "), lines);
}

QString Counted(qsizetype players) {
  return players == 1 ? QStringLiteral("1 player") : QString("%1 players").arg(players);
}

}  // namespace

void StoreOrWriteOut(const common::Sport& sport, QueuedPlayers players) {
  if (players.Count() == 0) return;  // nothing to keep
  fw::WorkQueue::Database().Post([&sport, players = std::move(players)] {
    const fw::WaitForTurn turn(kPatience);
    const QString failure = StoreQueue(sport, players);
    if (failure.isEmpty()) return fw::WorkQueue::Then();
    const QString told = kNotStored.arg(Counted(players.Count()), WhyNotStored(failure)) + WriteOut(sport, players);
    return fw::WorkQueue::Then([told] { fw::MsgBox(told); });
  });
}

}  // namespace rostavel
