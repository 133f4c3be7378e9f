#include "companion/QueueExport.h"

#include "common/DbAction.h"
#include "companion/PlayerFields.h"
#include "companion/PlayerValues.h"
#include "framework/Dialogs.h"

namespace rostavel {
namespace {

bool Checked(const common::Sport& sport, const std::vector<QStringList>& players) {
  const QStringList headings = kFieldHeadings + sport.seasonLabels;
  for (size_t row = 0; row < players.size(); ++row) {
    const QString problem = ProblemWithPlayer(players[row], headings);
    if (problem.isEmpty()) continue;
    fw::MsgBox(QString("Row %1: %2\nNothing was exported; the queue is kept.").arg(row + 1).arg(problem));
    return false;
  }
  return true;
}

// One statement, prepared once: each player's values are bound to it in turn.
bool InsertAll(common::DbAction& action, const common::Sport& sport, const std::vector<QStringList>& players,
               const QStringList& teams) {
  const int fields = FieldCount(sport);
  QStringList columns;
  for (int field = 0; field < fields; ++field) columns << FieldColumn(field);
  const auto insert = action.PrepareInsert(sport.table, columns);
  if (!insert) return false;
  QVariantList values;
  values.reserve(fields);
  for (const QStringList& player : players) {
    values.clear();
    for (int field = 0; field < fields; ++field) values << StoredValue(field, player.value(field), teams);
    if (!insert->Insert(values)) return false;
  }
  return action.Commit();
}

}  // namespace

bool ExportQueue(const common::Sport& sport, const std::vector<QStringList>& players) {
  if (!Checked(sport, players)) return false;
  common::DbAction action;
  if (action.Failed()) return false;  // the action has told why
  const QStringList teams = StoredTeamNames(action);
  if (!action.Check()) return false;
  // All or nothing; the failure is told once the transaction has ended.
  if (action.Begin() && InsertAll(action, sport, players, teams)) return true;
  action.Rollback();
  action.Check();
  return false;
}

}  // namespace rostavel
