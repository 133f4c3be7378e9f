#pragma once
#include <QString>
#include <QTemporaryDir>

// A temporary program folder for one test: a fresh "Tallovar.rsd" made from
// the schema (plus the demo rows when asked), the generated art in
// resources/, and the framework pointed at it. Everything goes when it does.
class ProgramFolder {
 public:
  enum class Rows { None, Demo };
  explicit ProgramFolder(Rows rows = Rows::Demo);
  ~ProgramFolder();

  QString path() const { return dir_.path(); }
  QString databasePath() const;
  // Runs SQL on the database directly (test set-up and checks).
  void exec(const QString& sql) const;
  // The first column of every row of a query, as text.
  QStringList column(const QString& sql) const;
  QString value(const QString& sql) const;
  void removeDatabase() const;
  // Why the programs cannot open the database once it is removed: the file and the
  // folder it was looked for in.
  QString databaseMissing() const { return "there is no file \"Tallovar.rsd\" in the folder \"" + path() + "\""; }
  // Every row of every table as text, in file order: equal dumps hold the same data.
  QString dump() const;
  // The database file's bytes, and putting them back.
  QByteArray snapshot() const;
  void restore(const QByteArray& bytes) const;

 private:
  QTemporaryDir dir_;
};
