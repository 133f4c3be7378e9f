/*
 * Backs the per-action database connection: every bound value and column value is caret-escaped on
 * the way in, and texts read through Rows and RowValues are unescaped on the way out. The
 * constructor sets the busy timeout, connects and tells a failed connection at once, unless Check
 * or the caller will tell it. Tell is the single exit for messages, and it drops those already
 * told or not to be told.
 */
#include "common/DbAction.h"

#include "common/Escaping.h"
#include "common/Schema.h"
#include "framework/base/Dialogs.h"
#include "framework/base/Paths.h"

namespace common {
namespace {

QVariantList EscapedAll(const QVariantList& values) {
  QVariantList escaped;
  for (const QVariant& value : values) escaped << Escaped(value);
  return escaped;
}

fw::ColumnValues EscapedAll(const fw::ColumnValues& columns) {
  fw::ColumnValues escaped;
  for (const auto& [column, value] : columns) escaped.emplace_back(column, Escaped(value));
  return escaped;
}

QString Unescaped(const fw::DatabaseField& field) { return UnescapeCaret(field.StringValue()); }

}  // namespace

QVariant Escaped(const QVariant& value) {
  return value.typeId() == QMetaType::QString ? QVariant(EscapeCaret(value.toString())) : value;
}

QString RowValues::Text(int oneBased) const { return UnescapeCaret(row_.Text(oneBased)); }

QString Rows::Text(int oneBased) const { return Unescaped(rows_->IdxField(oneBased)); }
QString Rows::Text(const QString& column) const { return Unescaped(rows_->Field(column)); }
void Rows::Set(const QString& column, const QVariant& value) { rows_->SetField(column, Escaped(value)); }

// The texts are escaped inside the caller's list, so after the call that list holds the escaped
// values.
bool RowInsert::Insert(QVariantList& values) {
  for (QVariant& value : values) {
    if (value.typeId() != QMetaType::QString) continue;
    QString& text = *static_cast<QString*>(value.data());
    text = EscapeCaret(std::move(text));
  }
  return statement_->Run(values);
}

QString NotConnectedMessage(const QString& reason) {
  return QStringLiteral("The Database is Not Connected: %1").arg(reason);
}

DbAction::DbAction(Untold untold) : DbAction(nullptr, true, untold.wait) {}

DbAction::DbAction(ShortWait shortWait) : DbAction(nullptr, false, true, &shortWait) {}

// quiet_ holds when untold or when the outage has told already; toldByCheck_ holds when untold or
// on air; tellHeld_ is false only for a ShortWait that asks so.
DbAction::DbAction(LookupOutage* outage, bool untold, bool wait, const ShortWait* shortWait)
    : database_(std::make_unique<fw::Database>(fw::ProgramFile(DatabaseFileName))),
      outage_(outage),
      quiet_(untold || (outage && outage->Quiet())),
      toldByCheck_(untold || (outage && outage->onAir)),
      tellHeld_(!shortWait || shortWait->tellHeld) {
  // Without a wait a held file fails at once; an on-air look-up or a short wait gets OnAirWaitMs,
  // 10 ms; the rest keep the database's own timeout.
  if (!wait)
    database_->SetBusyTimeout(0);
  else if ((outage && outage->onAir) || shortWait)
    database_->SetBusyTimeout(OnAirWaitMs);
  database_->ExpectTables(table::All);
  connected_ = database_->Connect();
  if (connected_ || toldByCheck_) return;
  // Marked as told, so a later Check on this action does not tell the same failure twice.
  busyTold_ = true;
  Tell(FailureMessage());
}

void DbAction::TellIfNotConnected() {
  // Untold and without waiting, so building it tells nothing; only a file that failed to open for
  // a reason other than a hold is then told, once quiet_ is cleared.
  DbAction action(Untold{.wait = false});
  if (action.connected_ || action.database_->Busy()) return;
  action.quiet_ = false;
  action.Tell(action.FailureMessage());
}

void DbAction::Tell(const QString& message) {
  if (!tellHeld_ && HeldByAnotherProgram()) return;
  // A look-up that its caller will run again notes the hold in busyMet instead of telling it.
  if (outage_ && outage_->busyUntold && database_->Busy()) {
    outage_->busyMet = true;
    return;
  }
  if (quiet_ || (outage_ && !outage_->Tells())) return;
  // An action that opens the file more than once (a console opening lists sponsors
  // and players) tells a file that cannot be opened once.
  static int notConnectedToldIn = 0;
  if (!connected_ && !database_->Busy()) {
    const int action = fw::OperatorAction::Current();
    // Shared by all actions: exchange returns the action that last told, so action 5 opening the
    // file twice tells once; action 0 is never held back.
    if (action != 0 && std::exchange(notConnectedToldIn, action) == action) return;
  }
  // A look-up running on its own runs while the operator types: its message leaves the
  // keyboard with the field, so no key typed on is lost to it.
  if (outage_ && fw::OperatorAction::Current() == 0)
    fw::Notice(message);
  else
    fw::MsgBox(message);
}

std::unique_ptr<Rows> DbAction::Select(const QString& sql, const QVariantList& params) {
  auto rows = database_->SQLSelect(sql, EscapedAll(params));
  return rows ? std::make_unique<Rows>(std::move(rows)) : nullptr;
}

bool DbAction::SelectEach(const QString& sql, const QVariantList& params,
                          const std::function<void(const RowValues&)>& onRow) {
  return database_->SQLSelectEach(sql, EscapedAll(params), [&](const fw::SelectedRow& row) { onRow(RowValues(row)); });
}

std::unique_ptr<Rows> DbAction::SelectRows(const QString& table, const fw::ColumnValues& equal) {
  auto rows = database_->SelectRows(table, EscapedAll(equal));
  return rows ? std::make_unique<Rows>(std::move(rows)) : nullptr;
}

bool DbAction::Execute(const QString& sql, const QVariantList& params) {
  return database_->SQLExecute(sql, EscapedAll(params));
}

bool DbAction::Insert(const QString& table, const fw::ColumnValues& columns) {
  fw::DatabaseRecord record;
  for (const auto& [column, value] : EscapedAll(columns)) record.Set(column, value);
  return database_->InsertRecord(table, record);
}

std::unique_ptr<RowInsert> DbAction::PrepareInsert(const QString& table, const QStringList& columns) {
  auto statement = database_->PrepareInsert(table, columns);
  return statement ? std::make_unique<RowInsert>(std::move(statement)) : nullptr;
}

// A busy file comes first, worded by who holds it; otherwise the database's own error text when
// connected, or the not-connected message wrapped around it.
QString DbAction::FailureMessage() const {
  if (database_->Busy())
    return database_->FailureCause() == fw::Database::Cause::OwnWork ? OwnWorkBusyMessage : DatabaseBusyMessage;
  return connected_ ? database_->ErrorMessage() : NotConnectedMessage(database_->ErrorMessage());
}

QString DbAction::RefusedBecause() const {
  using Cause = fw::Database::Cause;
  // Not connected or busy gives empty text, since FailureMessage already says those.
  if (!connected_) return {};
  switch (database_->FailureCause()) {
    case Cause::None:
    case Cause::Busy:
    case Cause::OwnWork:
      return {};
    case Cause::ReadOnlyFile:
      return QStringLiteral("the database file is read-only");
    case Cause::ReadOnlyFolder:
      return QStringLiteral("the database file's folder is read-only, and a change is first written beside the file");
    case Cause::DiskFull:
      return QStringLiteral("the disk is full");
    case Cause::Other:
      break;
  }
  return QStringLiteral("the database refused the change");
}

bool DbAction::Check() {
  if (!database_->Error()) {
    // Success clears both the outage's failing and quiet_, so the next failure is told again.
    if (outage_) outage_->failing = quiet_ = false;
    return true;
  }
  // A held or unopened file is told once per action through busyTold_; any other error is told at
  // every failing Check.
  if (database_->Busy() || !connected_) {
    if (busyTold_) return false;
    busyTold_ = true;
  }
  Tell(FailureMessage());
  return false;
}

}  // namespace common
