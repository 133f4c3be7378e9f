#include "companion/QueueExport.h"

#include <algorithm>
#include <utility>

#include "common/DbAction.h"
#include "companion/PlayerFields.h"
#include "companion/PlayerValues.h"

namespace rostavel {
namespace {

const QString kQueueKept = QStringLiteral("Nothing was exported; the queue is kept.");

// The queue's lists show no numbers, and a file's blank rows are not queued: a player
// is told by its place in the queue and by what the queue shows of it, its names, or
// else its first filled field with the field's heading.
QString PlayerInQueue(qsizetype row, QStringList player, const QStringList& headings) {
  player = QueuedPlayer(std::move(player));
  QString shown = QStringList{player[Field::FirstName], player[Field::LastName]}.join(' ').trimmed();
  for (int field = Field::LastName + 1; shown.isEmpty() && field < player.size(); ++field)
    if (!IsBlank(player[field])) shown = headings[field] + ' ' + player[field].trimmed();
  if (shown.isEmpty()) shown = "every field empty";
  return QString("Player %1 of the queue (%2)").arg(QString::number(row + 1), shown);
}

QString FirstProblem(const common::Sport& sport, const QueuedPlayers& players) {
  const QStringList headings = FieldHeadings(sport);
  for (qsizetype row = 0; row < players.Count(); ++row) {
    QStringList player = players.Player(row, FieldCount(sport));
    if (const QString problem = ProblemWithPlayer(player, headings); !problem.isEmpty())
      return PlayerInQueue(row, std::move(player), headings) + ": " + problem + "\n" + kQueueKept;
  }
  return {};
}

// One statement, prepared once: each player's values are bound to it in turn.
bool InsertAll(common::DbAction& action, const common::Sport& sport, const QueuedPlayers& players,
               const QStringList& teams) {
  const int fields = FieldCount(sport);
  QStringList columns;
  for (int field = 0; field < fields; ++field) columns << FieldColumn(field);
  const auto insert = action.PrepareInsert(sport.table, columns);
  if (!insert) return false;
  QVariantList values;
  values.reserve(fields);
  for (qsizetype row = 0; row < players.Count(); ++row) {
    const QStringList player = players.Player(row, fields);
    values.clear();
    for (int field = 0; field < fields; ++field) values << StoredValue(field, player[field], teams);
    if (!insert->Insert(values)) return false;
  }
  return action.Commit();
}

// A field holding a comma, a quote or a line end goes in quotes, its quotes doubled.
QString RosterLine(QStringList fields) {
  for (QString& field : fields)
    if (field.contains(',') || field.contains('"') || field.contains('\n') || field.contains('\r'))
      field = '"' + field.replace('"', "\"\"") + '"';
  return fields.join(',');
}

}  // namespace

QStringList QueuedPlayers::Player(qsizetype row, int fields) const {
  QStringList player = first.Cells(row, std::min(inFirst, fields));
  if (fields > inFirst) player += second.Cells(row, fields - inFirst);
  return player;
}

QString StoreQueue(const common::Sport& sport, const QueuedPlayers& players) {
  if (QString problem = FirstProblem(sport, players); !problem.isEmpty()) return problem;
  common::DbAction action(common::DbAction::Untold{});
  // The file that could not be opened is named with the reason, in the one message.
  if (!action.Connected()) {
    const QString failure = action.FailureMessage();
    return failure == common::DatabaseBusyMessage ? failure : failure + ".\n" + kQueueKept;
  }
  const QStringList teams = StoredTeamNames(action);
  if (action.Failed()) return action.FailureMessage();
  // All or nothing; the failure is told once the transaction has ended.
  if (action.Begin() && InsertAll(action, sport, players, teams)) return {};
  const QString failure = action.FailureMessage();
  action.Rollback();
  return failure;
}

QString WhyNotStored(const QString& failure) {
  if (failure == common::DatabaseBusyMessage) return QStringLiteral("Another program held the database file.");
  return QString(failure).remove("\n" + kQueueKept);
}

QStringList RosterLines(const common::Sport& sport, const QueuedPlayers& players) {
  QStringList lines{RosterLine(FieldHeadings(sport))};
  for (qsizetype row = 0; row < players.Count(); ++row) lines << RosterLine(players.Player(row, FieldCount(sport)));
  return lines;
}

}  // namespace rostavel
