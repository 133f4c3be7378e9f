#include "common/DbAction.h"

#include "common/Schema.h"
#include "framework/Dialogs.h"
#include "framework/Paths.h"

namespace common {

DbAction::DbAction() : database_(std::make_unique<fw::Database>(fw::ProgramFile(DatabaseFileName))) {
  if (!database_->Connect()) fw::MsgBox(QStringLiteral("The Database is Not Connected"));
}

fw::Database& DbAction::db() { return *database_; }

bool DbAction::Check() {
  if (!database_->Error()) return true;
  fw::MsgBox(database_->ErrorMessage());
  return false;
}

std::unique_ptr<fw::RecordSet> DbAction::Select(const QString& sql, const QVariantList& params) {
  return database_->SQLSelect(sql, params);
}

bool DbAction::Execute(const QString& sql, const QVariantList& params) { return database_->SQLExecute(sql, params); }

}  // namespace common
