#pragma once

#include "framework/database/Database.h"
#include "framework/input/OperatorAction.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace common {

// What an action says when another program holds the database past the busy timeout.
inline const QString DatabaseBusyMessage =
    QStringLiteral("The database is busy: another program is changing it. Try again in a moment.");
// What an action on the event loop says when this program's own work on the database
// thread holds the file past the short wait it is given.
inline const QString OwnWorkBusyMessage =
    QStringLiteral("The database is busy: this program's own export or store under way holds it. Try again once "
                   "it is done.");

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

// One row of DbAction::SelectEach, read where it stands: texts come back with the
// caret undone.
class RowValues {
 public:
  explicit RowValues(const fw::SelectedRow& row) : row_(row) {}
  QString Text(int oneBased) const;
  double Double(int oneBased) const { return row_.Double(oneBased); }
  bool Boolean(int oneBased) const { return row_.Boolean(oneBased); }
  // The stored value as it is, caret and all.
  QVariant Stored(int oneBased) const { return row_.Value(oneBased); }

 private:
  const fw::SelectedRow& row_;
};

// Many rows inserted into one table by one statement prepared once; text values are
// caret-escaped as each row's values are bound.
class RowInsert {
 public:
  explicit RowInsert(std::unique_ptr<fw::PreparedStatement> statement) : statement_(std::move(statement)) {}
  // One row, its values in the order of the columns; its texts are escaped where they stand.
  bool Insert(QVariantList& values);

 private:
  std::unique_ptr<fw::PreparedStatement> statement_;
};

// The state of a look-up that runs at every keystroke. After a failure it has told,
// its runs on their own (typing, a refresh) tell nothing and wait for no busy
// database, until one of its statements succeeds again: a held database never
// stacks boxes or freezes typing. An action the operator asked for (a click, a
// pick) tells its own failure, once however many look-ups it makes.
struct LookupOutage {
  bool failing = false;
  std::vector<int> toldIn = {};  // the operator's actions that told a failure of this outage
  // Runs on the event loop while a game is on air: a file another program holds is
  // waited for only a few milliseconds, and a file that cannot be opened is told by
  // Check, once the look-up has cleared what would be stale beside the message.
  bool onAir = false;
  // A failure met in the action (0: what runs on its own) has been told already.
  bool Quiet(int action = fw::OperatorAction::Current()) const {
    return failing && (action == 0 || std::ranges::find(toldIn, action) != toldIn.end());
  }
  // The failure just met is to be told.
  bool Tells(int action = fw::OperatorAction::Current()) {
    if (Quiet(action)) return false;
    if (!std::exchange(failing, true)) toldIn.clear();
    toldIn.push_back(action);
    return true;
  }
  // Set while a look-up runs that its caller runs again later: a file another
  // program holds is then no failure to tell, only noted in busyMet.
  bool busyUntold = false;
  bool busyMet = false;
};

// While it lives, the outage's look-ups tell no file another program holds; Met()
// says whether one met it, and the caller runs them again later.
class UntoldWhileBusy {
 public:
  explicit UntoldWhileBusy(LookupOutage& outage) : outage_(outage) {
    outage_.busyUntold = true;
    outage_.busyMet = false;
  }
  ~UntoldWhileBusy() { outage_.busyUntold = false; }
  UntoldWhileBusy(const UntoldWhileBusy&) = delete;
  UntoldWhileBusy& operator=(const UntoldWhileBusy&) = delete;
  bool Met() const { return outage_.busyMet; }

 private:
  LookupOutage& outage_;
};

// How long an on-air look-up waits for another program's lock: well inside a frame.
inline constexpr int OnAirWaitMs = 10;

// The one message of an action whose database file could not be opened.
QString NotConnectedMessage(const QString& reason);

// The database connection of one action: opens "Tallovar.rsd" in the program folder
// and drops it when the action ends. A failed connection is told in one message, "The
// Database is Not Connected" with the reason that names the file, once in an action
// of the operator however many connections it makes, and the action goes on; its
// statements then fail without a word more. Every value is bound, and text values are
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
  // On the event loop, where a file another program holds is tried again later rather
  // than waited for: it is waited for only a few milliseconds, and told only when
  // `tellHeld` (the last try); HeldByAnotherProgram() says whether it was met.
  struct ShortWait {
    bool tellHeld = true;
  };
  explicit DbAction(ShortWait shortWait);
  DbAction(const DbAction&) = delete;
  DbAction& operator=(const DbAction&) = delete;

  // For a window that reads nothing as it opens: the file is opened only to tell at
  // once when it cannot be, before any work is done on it. A file another program
  // holds is no fault here.
  static void TellIfNotConnected();

  // nullptr when the statement failed.
  std::unique_ptr<Rows> Select(const QString& sql, const QVariantList& params = {});
  // Each row handed to onRow as it is read, and kept by nobody: for many rows. False
  // when the statement failed.
  bool SelectEach(const QString& sql, const QVariantList& params, const std::function<void(const RowValues&)>& onRow);
  // The rows of a table whose columns equal the values, ready to be edited.
  std::unique_ptr<Rows> SelectRows(const QString& table, const fw::ColumnValues& equal = {});
  bool Execute(const QString& sql, const QVariantList& params = {});
  bool Insert(const QString& table, const fw::ColumnValues& columns);
  // The insertion of rows of the named columns into the table, prepared once for many
  // rows; nullptr when it cannot be prepared.
  std::unique_ptr<RowInsert> PrepareInsert(const QString& table, const QStringList& columns);

  // For the actions that must be all-or-nothing.
  bool Begin() { return database_->Begin(); }
  bool Commit() { return database_->Commit(); }
  void Rollback() { database_->Rollback(); }

  // Whether the file was opened: when not, the operator has been told already (in
  // one message, Check tells it).
  bool Connected() const { return connected_; }
  bool Failed() const { return database_->Error(); }
  // The last statement failed as another program held the file past its wait.
  bool HeldByAnotherProgram() const { return database_->FailureCause() == fw::Database::Cause::Busy; }
  // The rows the last Execute changed.
  int RowsChanged() const { return database_->RowsChanged(); }
  // The last statement's failure as the operator is told it.
  QString FailureMessage() const;
  // Why a change was refused, in the operator's words ("the disk is full"); empty
  // where FailureMessage says it already (a busy file, a file that would not open).
  QString RefusedBecause() const;
  // False, after showing the failure, when the last statement failed. A busy database
  // is told once per action.
  bool Check();

 private:
  DbAction(LookupOutage* outage, bool untold, bool wait, const ShortWait* shortWait = nullptr);
  explicit DbAction(LookupOutage* outage) : DbAction(outage, false, !(outage && outage->Quiet())) {}
  void Tell(const QString& message);

  std::unique_ptr<fw::Database> database_;
  LookupOutage* outage_;
  bool quiet_;  // an earlier run of the look-up has told the failure, or the caller tells
  // A failed connection is told by Check, once the caller has cleared what would be
  // stale beside it, or by the caller.
  bool toldByCheck_;
  bool connected_ = false;
  bool busyTold_ = false;  // also a file that would not open, in one message
  bool tellHeld_;          // another program's hold is told
};

// Text values caret-escaped, the others as they are.
QVariant Escaped(const QVariant& value);

}  // namespace common
