#pragma once

#include "framework/Database.h"

#include <memory>
#include <utility>

namespace common {

// What an action says when another program holds the database past the busy timeout.
inline const QString DatabaseBusyMessage =
    QStringLiteral("The database is busy: another program is changing it. Try again in a moment.");

// Rows read through a DbAction. Texts come back with the caret undone; rows read by
// DbAction::SelectRows can be edited and written back, their texts caret-escaped again.
class Rows {
 public:
  explicit Rows(std::unique_ptr<fw::RecordSet> rows) : rows_(std::move(rows)) {}

  bool Eof() const { return rows_->Eof(); }
  void MoveNext() { rows_->MoveNext(); }
  int Count() const { return rows_->RecordCount(); }

  QString Text(int oneBased) const;
  QString Text(const QString& column) const;
  int32_t Integer(int oneBased) const { return rows_->IdxField(oneBased).IntegerValue(); }
  int32_t Integer(const QString& column) const { return rows_->Field(column).IntegerValue(); }
  double Double(int oneBased) const { return rows_->IdxField(oneBased).DoubleValue(); }
  double Double(const QString& column) const { return rows_->Field(column).DoubleValue(); }
  bool Boolean(const QString& column) const { return rows_->Field(column).BooleanValue(); }
  // The stored value as it is, caret and all.
  fw::DatabaseField Stored(const QString& column) const { return rows_->Field(column); }

  void Edit() { rows_->Edit(); }
  void Set(const QString& column, const QVariant& value);
  bool Update() { return rows_->Update(); }

 private:
  std::unique_ptr<fw::RecordSet> rows_;
};

// The state of a look-up that runs at every keystroke. After a failure it has told,
// its next runs tell nothing and wait for no busy database, until one of its
// statements succeeds again: a held database never stacks boxes or freezes typing.
struct LookupOutage {
  bool failing = false;
  // Runs on the event loop while a game is on air: a file another program holds is
  // waited for only a few milliseconds, and a file that cannot be opened is told in
  // one message with the database's reason.
  bool onAir = false;
  // The failure just met is to be told: only the first of an outage is.
  bool Tells() { return !std::exchange(failing, true); }
};

// How long an on-air look-up waits for another program's lock: well inside a frame.
inline constexpr int OnAirWaitMs = 10;

// The one message of an action whose database file could not be opened.
QString NotConnectedMessage(const QString& reason);

// The database connection of one action: opens "Tallovar.rsd" in the program folder
// and drops it when the action ends. A failed connection is reported once and the
// action goes on; its statements then fail. Every value is bound, and text values are
// caret-escaped on the way in, so no caller escapes or forgets to.
class DbAction {
 public:
  DbAction() : DbAction(nullptr) {}
  explicit DbAction(LookupOutage& outage) : DbAction(&outage) {}
  // Off the event loop, on the database's work queue: tells nothing, and the event
  // loop tells FailureMessage() once the answer is back. Without `wait` a held file
  // fails at once.
  struct Untold {
    bool wait = true;
  };
  explicit DbAction(Untold untold);
  DbAction(const DbAction&) = delete;
  DbAction& operator=(const DbAction&) = delete;

  // nullptr when the statement failed.
  std::unique_ptr<Rows> Select(const QString& sql, const QVariantList& params = {});
  // The rows of a table whose columns equal the values, ready to be edited.
  std::unique_ptr<Rows> SelectRows(const QString& table, const fw::ColumnValues& equal = {});
  bool Execute(const QString& sql, const QVariantList& params = {});
  bool Insert(const QString& table, const fw::ColumnValues& columns);

  // For the actions that must be all-or-nothing.
  bool Begin() { return database_->Begin(); }
  bool Commit() { return database_->Commit(); }
  void Rollback() { database_->Rollback(); }

  // Whether the file was opened: when not, the operator has been told already (in
  // one message, Check tells it).
  bool Connected() const { return connected_; }
  bool Failed() const { return database_->Error(); }
  // The rows the last Execute changed.
  int RowsChanged() const { return database_->RowsChanged(); }
  // The last statement's failure as the operator is told it.
  QString FailureMessage() const;
  // False, after showing the failure, when the last statement failed. A busy database
  // is told once per action.
  bool Check();

 private:
  DbAction(LookupOutage* outage, bool untold, bool wait);
  explicit DbAction(LookupOutage* outage) : DbAction(outage, false, !(outage && outage->failing)) {}
  void Tell(const QString& message);

  std::unique_ptr<fw::Database> database_;
  LookupOutage* outage_;
  bool quiet_;  // an earlier run of the look-up has told the failure, or the caller tells
  bool oneMessage_;  // a file that cannot be opened is told with its reason, once
  bool connected_ = false;
  bool busyTold_ = false;  // also a file that would not open, in one message
};

// Text values caret-escaped, the others as they are.
QVariant Escaped(const QVariant& value);

}  // namespace common
