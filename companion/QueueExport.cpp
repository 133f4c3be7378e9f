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

bool InsertAll(common::DbAction& action, const common::Sport& sport, const std::vector<QStringList>& players,
               const QStringList& teams) {
  for (const QStringList& player : players) {
    fw::ColumnValues values;
    for (int field = 0; field < FieldCount(sport); ++field)
      values.emplace_back(FieldColumn(field), StoredValue(field, player.value(field), teams));
    if (!action.Insert(sport.table, values)) return false;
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
