// Opening the database file: a file missing, not a database, of other tables, or one
// that cannot be opened, told by the file's name and why.
#include "framework/database/Database.h"
#include "tests/framework/DatabaseFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The failure names the file and the folder it was looked for in, also in a folder
// that is not there.
TEST_F(DatabaseTest, MissingFileFailsByNameAndIsNotCreated) {
  for (const QString& folder : {dir.path(), dir.filePath("gone")}) {
    const QString missing = folder + "/Missing.rsd";
    const QString says = "there is no file \"Missing.rsd\" in the folder \"" + folder + "\"";
    Database db(missing);
    EXPECT_FALSE(db.Connect());
    EXPECT_TRUE(db.Error());
    EXPECT_EQ(db.ErrorMessage(), says);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(db.SQLSelect("SELECT 1"), nullptr);
    EXPECT_FALSE(db.SQLExecute("DELETE FROM People"));
    EXPECT_EQ(db.ErrorMessage(), says) << "every statement says why";
    EXPECT_FALSE(QFile::exists(missing));
  }
}

// A folder in the file's place, or a file this user may not read, fails by the file's
// name and why: the engine's own words ("unable to open database file") name neither.
TEST_F(DatabaseTest, AFileThatCannotBeOpenedFailsByNameAndWhy) {
  const QString folder = dir.filePath("folder.rsd");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString unreadable = dir.filePath("unreadable.rsd");
  ASSERT_TRUE(QFile::copy(path, unreadable));
  ASSERT_EQ(chmod(unreadable.toUtf8().constData(), 0), 0);
  ASSERT_EQ(chmod(dir.path().toUtf8().constData(), 0755), 0);
  const struct {
    QString file;
    QString says;
  } cases[] = {
      {folder, "\"" + folder + "\" is a folder, not a database file"},
      {unreadable, "the file \"" + unreadable + "\" may not be read by this user"},
  };
  // Root reads any file: the program runs as another user here.
  struct AnotherUser {
    uid_t was = geteuid();
    AnotherUser() { EXPECT_TRUE(was != 0 || seteuid(65534) == 0); }
    ~AnotherUser() { EXPECT_TRUE(was != 0 || seteuid(0) == 0); }
  } anotherUser;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    Database db(c.file);
    db.ExpectTables({"Teams"});
    EXPECT_FALSE(db.Connect());
    EXPECT_EQ(db.ErrorMessage(), c.says);
    EXPECT_FALSE(db.SQLExecute("DELETE FROM Teams"));
    EXPECT_EQ(db.ErrorMessage(), c.says) << "every statement says why";
  }
}

TEST_F(DatabaseTest, GarbageFileFails) {
  const QString garbage = dir.filePath("garbage.rsd");
  QFile file(garbage);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(4096, 'x'));
  file.close();
  Database db(garbage);
  EXPECT_FALSE(db.Connect());
  EXPECT_TRUE(db.ErrorMessage().contains("not this program's database")) << db.ErrorMessage().toStdString();
}

// A program that expects its tables is told that the file itself is wrong, by the
// file's name, not that a table is missing; the file is left as it was.
TEST_F(DatabaseTest, AFileWithNoneOfTheExpectedTablesFailsByName) {
  const QString empty = dir.filePath("empty.rsd");
  const QString garbage = dir.filePath("garbage.rsd");
  for (const auto& [file, bytes] : {std::pair{empty, QByteArray()}, std::pair{garbage, QByteArray(4096, 'x')}}) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  const struct {
    QString file;
    QStringList expected;
    QString says;  // empty: it connects
  } cases[] = {
      {empty, {"Teams"}, "the file \"" + empty + "\" is empty"},
      {garbage, {"Teams"}, "the file \"" + garbage + "\" is not this program's database"},
      {garbage, {}, "the file \"" + garbage + "\" is not this program's database"},
      {path, {"Clubs", "Fixtures"}, "the file \"" + path + "\" is not this program's database"},
      {path, {"Clubs", "teams"}, ""},  // one of them, letter case aside, is enough
      {empty, {}, ""},                 // nothing expected: an empty database is a database
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString() + " expecting " + c.expected.join(",").toStdString());
    const QByteArray before = [&] {
      QFile in(c.file);
      return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    Database db(c.file);
    db.ExpectTables(c.expected);
    EXPECT_EQ(db.Connect(), c.says.isEmpty());
    EXPECT_EQ(db.ErrorMessage(), c.says);
    if (!c.says.isEmpty()) {
      EXPECT_FALSE(db.SQLExecute("CREATE TABLE Teams (TeamName TEXT)"));
      EXPECT_EQ(db.ErrorMessage(), c.says) << "every statement says why";
      QFile in(c.file);
      ASSERT_TRUE(in.open(QIODevice::ReadOnly));
      EXPECT_EQ(in.readAll(), before) << "the file was changed";
    }
  }
}

}  // namespace
