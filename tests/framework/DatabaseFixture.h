#pragma once
// The fixture of the framework's database tests.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <vector>

#include "framework/database/Database.h"

using fw::Database;

// A small database of its own, made with the SQLite API the way a set-up tool would.
class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath("test.db");
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &handle), SQLITE_OK);
    const char* schema =
        "BEGIN;"
        "CREATE TABLE People (Name TEXT, Count INTEGER NOT NULL DEFAULT 0, Score REAL, Flag INTEGER, "
        "Note TEXT);"
        "CREATE TABLE Teams (TeamName TEXT);"
        "INSERT INTO Teams VALUES ('Kestwood');"
        "INSERT INTO People VALUES ('Ann', 1, 1.5, 1, 'first');"
        "INSERT INTO People VALUES ('Ann', 1, 1.5, 1, 'first');"
        "INSERT INTO People VALUES ('Ann', 1, 1.5, 1, 'first');"
        "INSERT INTO People VALUES ('Bob', 2, 2.5, 0, NULL);"
        "COMMIT;";
    ASSERT_EQ(sqlite3_exec(handle, schema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
  }

  // Counts of the rows in file order, read through a connection of its own.
  std::vector<int> counts(const QString& name) {
    Database other(path);
    EXPECT_TRUE(other.Connect());
    std::vector<int> result;
    auto rows = other.SQLSelect("SELECT Count FROM People WHERE Name=? ORDER BY rowid", {name});
    for (; rows && !rows->Eof(); rows->MoveNext()) result.push_back(rows->IdxField(1).IntegerValue());
    return result;
  }

  int rowCount(const QString& table) {
    Database other(path);
    EXPECT_TRUE(other.Connect());
    auto rows = other.SQLSelect("SELECT count(*) FROM " + table);
    return rows ? rows->IdxField(1).IntegerValue() : -1;
  }

  QTemporaryDir dir;
  QString path;
};
