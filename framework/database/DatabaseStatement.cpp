// The statements of the framework's database: prepared, bound and their values read,
// and the failures a test asks for.
#include <sqlite3.h>

#include <QStringEncoder>
#include <algorithm>
#include <atomic>
#include <mutex>

#include "framework/base/Failure.h"
#include "framework/database/Database.h"
#include "framework/database/DatabaseConnection.h"

namespace fw {
namespace {

// Statements run on the event loop and on the database's work thread alike: the
// counts are shared by both, the failure's text is read under its lock.
struct InjectedFailure {
  // A call to FailNthStatement(n) sets this to n, and it drops by one at each statement compiled.
  // The statement that takes it from 1 to 0 fails, and 0 turns injection off.
  std::atomic<int> countdown{0};  // the statement that fails; 0: none
  // This counts every compiled statement since the last FailNthStatementAs, whether it failed or
  // not.
  std::atomic<int> counted{0};
  std::mutex mutex;
  QString message;
  int code = SQLITE_IOERR;
} injected;

enum class Kind { None, Integer, Real, Bytes, Text };
Kind kindOf(const QVariant& value) {
  // Any other type, strings included, falls to Text and is bound through toString.
  if (!value.isValid() || value.isNull()) return Kind::None;
  switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return Kind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
      return Kind::Real;
    case QMetaType::QByteArray:
      return Kind::Bytes;
    default:
      return Kind::Text;
  }
}
bool isText(const QVariant& value) { return kindOf(value) == Kind::Text; }

// Only ASCII letters, digits and underscore are allowed. A leading digit is accepted, but an empty
// name is not.
bool isIdentifier(const QString& name) {
  if (name.isEmpty()) return false;
  for (QChar c : name)
    if (!(c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
  return true;
}

}  // namespace

namespace database {

// The compare-exchange loop decrements only while the count is positive, so racing threads never
// drive it below zero and just one caller sees 1. With n=3, the calls see 3, 2 and 1, and the
// third fails; a fourth sees 0 and passes.
bool injectedFailure(DatabaseConnection& connection) {
  ++injected.counted;
  int left = injected.countdown;
  do {
    if (left <= 0) return false;
  } while (!injected.countdown.compare_exchange_weak(left, left - 1));
  if (left > 1) return false;
  // The lock keeps the message and code consistent against a FailNthStatementAs running at the
  // same time.
  const std::lock_guard lock(injected.mutex);
  connection.fail(injected.message, false, injected.code);
  return true;
}

void requireIdentifier(const QString& name, const char* what) {
  if (!isIdentifier(name)) throw Failure(QStringLiteral("Not a plain %1 name: %2").arg(what, name));
}

// Each inner quote is doubled, so a"b becomes "a""b".
QString quoted(const QString& identifier) { return '"' + QString(identifier).replace('"', "\"\"") + '"'; }

bool Statement::compile(DatabaseConnection& connection, const QString& sql) {
  // Without a handle, the failure recorded while opening is reported if there is one.
  if (!connection.handle)
    return connection.openFailure.isEmpty()
               ? connection.fail(QStringLiteral("not connected to a database"))
               : connection.fail(connection.openFailure, connection.openBusy, 0, connection.openOwnWork);
  // Injection comes before prepare, so a failed statement never reaches SQLite.
  if (injectedFailure(connection)) return false;
  const QByteArray text = sql.toUtf8();
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(connection.handle, text.constData(), int(text.size()), &statement_, &tail) != SQLITE_OK)
    return connection.failFromDatabase();
  // prepare_v2 gives no statement for SQL that holds only blanks or comments.
  if (!statement_) return connection.fail(QStringLiteral("empty statement"));
  // The tail points into the UTF-8 copy. Anything after the first statement other than whitespace
  // is refused.
  if (!QByteArray(tail).trimmed().isEmpty())
    return connection.fail(QStringLiteral("only one statement may be run at a time"));
  return true;
}

bool Statement::bindAll(DatabaseConnection& connection, const QVariantList& params) {
  // The parameter count must match the given values exactly.
  if (sqlite3_bind_parameter_count(statement_) != params.size())
    return connection.fail(QStringLiteral("the statement takes %1 values, %2 were given")
                               .arg(sqlite3_bind_parameter_count(statement_))
                               .arg(params.size()));
  qsizetype room = 0;
  // A UTF-16 unit never takes more than 3 UTF-8 bytes, so "héllo" reserves 15 bytes and uses 6.
  for (const QVariant& value : params) room += isText(value) ? 3 * value.toString().size() : 0;
  utf8_.resize(room);  // written whole before a text is bound, so it does not move under one
  // An offset of -1 marks a value that is not text.
  texts_.assign(size_t(params.size()), {-1, 0});
  // Stateless encoding keeps a surrogate at the end of one text from carrying into the next.
  QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
  char* const start = utf8_.data();
  char* out = start;
  for (int i = 0; i < params.size(); ++i) {
    if (!isText(params[i])) continue;
    char* const text = out;
    out = encoder.appendToBuffer(out, params[i].toString());
    texts_[size_t(i)] = {text - start, out - text};
  }
  for (int i = 0; i < params.size(); ++i) {
    const auto [offset, size] = texts_[size_t(i)];
    // SQLITE_STATIC binds utf8_ without copying it, so that buffer must stay unchanged while the
    // statement uses its values. SQLite parameters are numbered from 1.
    const int bound = offset >= 0 ? sqlite3_bind_text64(statement_, i + 1, start + offset, sqlite3_uint64(size),
                                                         SQLITE_STATIC, SQLITE_UTF8)
                                  : bind(i + 1, params[i]);
    if (bound != SQLITE_OK) return connection.failFromDatabase();
  }
  return true;
}

int Statement::bind(int index, const QVariant& value) {
  switch (kindOf(value)) {
    case Kind::Integer:
      return sqlite3_bind_int64(statement_, index, value.toLongLong());  // a bool as 1 or 0
    case Kind::Real:
      return sqlite3_bind_double(statement_, index, value.toDouble());
    case Kind::Bytes: {
      const QByteArray bytes = value.toByteArray();
      // SQLITE_TRANSIENT makes SQLite copy the blob, because bytes is released when this returns.
      return sqlite3_bind_blob64(statement_, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                 SQLITE_TRANSIENT);
    }
    default:
      return sqlite3_bind_null(statement_, index);
  }
}

QString textOf(sqlite3_value* value) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

QVariant columnValue(sqlite3_stmt* statement, int column) {
  sqlite3_value* value = columnOf(statement, column);
  // A NULL column falls to the default case and becomes an invalid QVariant.
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      return QVariant(qlonglong(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT:
      return textOf(value);
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default:
      return QVariant();
  }
}

}  // namespace database

void testing::FailNthStatement(int n, const QString& message) { FailNthStatementAs(n, message, SQLITE_IOERR); }

void testing::FailNthStatementAs(int n, const QString& message, int resultCode) {
  {
    // The message and code are written under the lock that injectedFailure reads them with.
    const std::lock_guard lock(injected.mutex);
    injected.message = message;
    injected.code = resultCode;
  }
  injected.counted = 0;
  // A negative n is treated as 0, which injects no failure.
  injected.countdown = std::max(n, 0);
}

// This is the number of statements compiled since the last FailNthStatement.
int testing::StatementsSince() { return injected.counted; }

}  // namespace fw
