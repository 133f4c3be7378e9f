/*
 * Tests for Database run against the file DatabaseFixture prepares at path. Its People table has
 * four rows, three named Ann with count 1 and Bob with count 2 at rowid 4, and its Teams table has
 * one row. Each test opens its own Database and calls Connect. Reads go through SQLSelect and
 * SQLSelectEach. Edits go through SelectRows, then Edit, the Set calls and Update on the current
 * row. Writes go through SQLExecute, InsertRecord and PrepareInsert, and transactions through
 * Begin, Commit and Rollback. Error and ErrorMessage are checked after each failing call and
 * cleared by the next good one.
 */
#include "framework/base/Failure.h"
#include "framework/database/Database.h"
#include "tests/framework/DatabaseFixture.h"

#include <gtest/gtest.h>

using fw::DatabaseRecord;

namespace {

// Each case binds one value into SELECT ? and lists what the four typed readers must return. Text
// converts by its leading digits: "12abc" gives 12, and "6.9" gives integer 6. Reals truncate
// toward zero, so -6.9 gives -6. A 64-bit integer clamps to the int32 maximum. Boolean is true
// only for text spelling true in any case, or a nonzero number. A null reads as empty, zero and
// false.
TEST_F(DatabaseTest, FieldsConvertAsReadersNeedThem) {
  struct Case {
    QVariant stored;
    QString string;
    int32_t integer;
    double real;
    bool boolean;
  };
  const Case cases[] = {
      {QString("175"), "175", 175, 175, false},
      {QString("6.9"), "6.9", 6, 6.9, false},
      {QString("12abc"), "12abc", 12, 12, false},
      {QString(""), "", 0, 0, false},
      {QString("tRuE"), "tRuE", 0, 0, true},
      {QString("False"), "False", 0, 0, false},
      {6.9, "6.9", 6, 6.9, true},
      {-6.9, "-6.9", -6, -6.9, true},
      {0.0, "0", 0, 0, false},
      {qlonglong(7), "7", 7, 7, true},
      {qlonglong(0), "0", 0, 0, false},
      {qlonglong(1) << 40, "1099511627776", std::numeric_limits<int32_t>::max(), 1099511627776.0, true},
      {QVariant(), "", 0, 0, false},
  };
  Database db(path);
  ASSERT_TRUE(db.Connect());
  for (const Case& c : cases) {
    auto rows = db.SQLSelect("SELECT ? AS Value", {c.stored});
    ASSERT_TRUE(rows) << db.ErrorMessage().toStdString();
    // Field matches the lower-case "value" to the alias, yet Name still returns the alias as the
    // statement spelled it, "Value".
    const fw::DatabaseField field = rows->Field("value");
    const std::string label = c.stored.toString().toStdString();
    EXPECT_EQ(field.Name(), "Value");
    EXPECT_EQ(field.StringValue(), c.string) << label;
    EXPECT_EQ(field.IntegerValue(), c.integer) << label;
    EXPECT_EQ(field.DoubleValue(), c.real) << label;
    EXPECT_EQ(field.BooleanValue(), c.boolean) << label;
    // Read where the row stands, the same.
    int handed = 0;
    // SelectedRow counts columns from 1, so on this one-column row Text(2) throws
    // NilObjectException instead of reading empty.
    EXPECT_TRUE(db.SQLSelectEach("SELECT ? AS Value", {c.stored}, [&](const fw::SelectedRow& row) {
      ++handed;
      EXPECT_EQ(row.Value(1), rows->Field("value").Value()) << label;
      EXPECT_EQ(row.Text(1), c.string) << label;
      EXPECT_EQ(row.Double(1), c.real) << label;
      EXPECT_EQ(row.Boolean(1), c.boolean) << label;
      EXPECT_THROW(row.Text(2), fw::NilObjectException);
    }));
    // The callback must run exactly once; were it never called, every expectation inside it would
    // go unchecked.
    EXPECT_EQ(handed, 1) << label;
  }
}

TEST_F(DatabaseTest, RecordSetWalksRowsAndFindsFieldsWithoutLetterCase) {
  Database db(path);
  ASSERT_TRUE(db.Connect());
  // Count DESC puts Bob, count 2, first. The three Anns tie on count, and rowid orders them so the
  // sequence is fixed.
  auto rows = db.SQLSelect("select name, Count from people Order by Count DESC, rowid");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->RecordCount(), 4);
  EXPECT_EQ(rows->FieldCount(), 2);
  QStringList names;
  for (; !rows->Eof(); rows->MoveNext()) names << rows->Field("NAME").StringValue();
  EXPECT_EQ(names, QStringList({"Bob", "Ann", "Ann", "Ann"}));
  EXPECT_THROW(rows->Field("Missing"), fw::NilObjectException);
  // IdxField counts from 1 to FieldCount, so with two fields 0 and 3 throw Failure. An unknown
  // name throws NilObjectException instead.
  EXPECT_THROW(rows->IdxField(0), fw::Failure);
  EXPECT_THROW(rows->IdxField(3), fw::Failure);
  EXPECT_EQ(rows->IdxField(1).StringValue(), "");  // past the end reads empty
  rows->Close();
  EXPECT_TRUE(rows->Eof());
}

// MoveNext makes the second Ann current. Update must write that row alone, though all three Ann
// rows held equal values, so the counts end as 1, 7, 1.
TEST_F(DatabaseTest, UpdateChangesOnlyTheCurrentRowAmongDuplicates) {
  {
    Database db(path);
    ASSERT_TRUE(db.Connect());
    auto rows = db.SelectRows("People", {{"Name", "Ann"}});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(rows->FieldCount(), 5);  // the rowid is not a field
    EXPECT_EQ(rows->IdxField(1).Name(), "Name");
    rows->MoveNext();
    // Edit must come before any Set call. The column name "count" is matched without regard to
    // letter case.
    rows->Edit();
    rows->SetInteger("count", 7);
    rows->SetString("Note", "second");
    EXPECT_TRUE(rows->Update());
    EXPECT_FALSE(db.Error());
    // After Update the set shows the value written, not the one it first read.
    EXPECT_EQ(rows->Field("Count").IntegerValue(), 7);
  }
  // Read after db and rows are destroyed, so this checks the file itself.
  EXPECT_EQ(counts("Ann"), std::vector<int>({1, 7, 1}));
  EXPECT_EQ(counts("Bob"), std::vector<int>({2}));
}

// Only the RecordSet outlives its Database's scope, and its Update must still reach the file.
TEST_F(DatabaseTest, RecordSetUpdatesAfterItsDatabaseIsGone) {
  std::unique_ptr<fw::RecordSet> rows;
  {
    Database db(path);
    ASSERT_TRUE(db.Connect());
    rows = db.SelectRows("People", {{"Name", "Bob"}});
  }
  ASSERT_TRUE(rows);
  rows->Edit();
  rows->SetBoolean("Flag", true);
  rows->SetDouble("Score", 9.25);
  EXPECT_TRUE(rows->Update());
  Database db(path);
  ASSERT_TRUE(db.Connect());
  auto bob = db.SQLSelect("SELECT Flag, Score FROM People WHERE Name='Bob'");
  // True is stored as the integer 1, which reads back as a qlonglong.
  EXPECT_EQ(bob->Field("Flag").Value(), QVariant(qlonglong(1)));
  EXPECT_EQ(bob->Field("Score").DoubleValue(), 9.25);
}

// With no matching row the set is at Eof at once. Edit, Set and Update still succeed but write
// nothing, so every Ann count stays 1.
TEST_F(DatabaseTest, UpdateOfNoRowChangesNothing) {
  Database db(path);
  ASSERT_TRUE(db.Connect());
  auto rows = db.SelectRows("People", {{"Name", "Nobody"}});
  ASSERT_TRUE(rows);
  EXPECT_TRUE(rows->Eof());
  rows->Edit();
  rows->SetInteger("Count", 5);
  EXPECT_TRUE(rows->Update());
  EXPECT_EQ(counts("Ann"), std::vector<int>({1, 1, 1}));
}

// RowsChanged reports the last SQLExecute: 3 for the Ann rows, 0 when nothing matches, and 1 for
// Bob's rowid 4. A statement refused by Count's NOT NULL resets it to 0, and Bob keeps the 8 from
// the run before.
TEST_F(DatabaseTest, ExecuteCountsTheRowsItChanged) {
  Database db(path);
  ASSERT_TRUE(db.Connect());
  EXPECT_TRUE(db.SQLExecute("UPDATE People SET Count=7 WHERE Name=?", {"Ann"}));
  EXPECT_EQ(db.RowsChanged(), 3);
  EXPECT_TRUE(db.SQLExecute("UPDATE People SET Count=7 WHERE Name=?", {"Nobody"}));
  EXPECT_EQ(db.RowsChanged(), 0);
  EXPECT_TRUE(db.SQLExecute("UPDATE People SET Count=8 WHERE rowid=? AND Name=?", {4, "Bob"}));
  EXPECT_EQ(db.RowsChanged(), 1);
  // A refused statement changed nothing.
  EXPECT_FALSE(db.SQLExecute("UPDATE People SET Count=NULL WHERE Name=?", {"Bob"}));
  EXPECT_EQ(db.RowsChanged(), 0);
  EXPECT_EQ(counts("Bob"), std::vector<int>({8}));
}

// A null Count makes Update fail on the NOT NULL constraint. The set reports the failure on its
// Database, through Error and SQLite's message.
TEST_F(DatabaseTest, FailedUpdateSetsTheErrorFlag) {
  Database db(path);
  ASSERT_TRUE(db.Connect());
  auto rows = db.SelectRows("People");
  ASSERT_TRUE(rows);
  rows->Edit();
  rows->SetField("Count", QVariant());
  EXPECT_FALSE(rows->Update());
  EXPECT_TRUE(db.Error());
  EXPECT_TRUE(db.ErrorMessage().contains("NOT NULL")) << db.ErrorMessage().toStdString();
}

// Only a set from SelectRows can be edited, and only after Edit. SelectRows throws Failure for a
// table name carrying more SQL, an empty name, and a column name that is not a plain name.
TEST_F(DatabaseTest, OnlyRowsSelectedByTableCanBeEdited) {
  Database db(path);
  ASSERT_TRUE(db.Connect());
  auto rows = db.SQLSelect("SELECT * FROM People");
  ASSERT_TRUE(rows);
  EXPECT_THROW(rows->Edit(), fw::Failure);
  auto editable = db.SelectRows("People");
  EXPECT_THROW(editable->SetInteger("Count", 1), fw::Failure);  // no Edit first
  EXPECT_THROW(db.SelectRows("People WHERE 1=1; --"), fw::Failure);
  EXPECT_THROW(db.SelectRows(""), fw::Failure);
  EXPECT_THROW(db.SelectRows("People", {{"Name=Name OR 1", "x"}}), fw::Failure);
}

// InsertRecord sends only the columns set on the record, so Count takes its default 0 and Note
// stays null. A name carrying more SQL throws Failure before any statement is built. A well-formed
// name of no real column reaches SQLite and fails with that name in the message.
TEST_F(DatabaseTest, InsertRecordLeavesOtherColumnsToTheirDefaults) {
  Database db(path);
  ASSERT_TRUE(db.Connect());
  DatabaseRecord record;
  record.Column("Name", "Cy");
  record.BooleanColumn("Flag", true);
  record.DoubleColumn("Score", 0.5);
  EXPECT_TRUE(db.InsertRecord("People", record));
  auto rows = db.SQLSelect("SELECT * FROM People WHERE Name='Cy'");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->Field("Count").Value(), QVariant(qlonglong(0)));
  EXPECT_EQ(rows->Field("Flag").Value(), QVariant(qlonglong(1)));
  EXPECT_EQ(rows->Field("Score").DoubleValue(), 0.5);
  EXPECT_TRUE(rows->Field("Note").Value().isNull());

  DatabaseRecord bad;
  EXPECT_THROW(bad.Column("Name) VALUES ('x'); --", "x"), fw::Failure);
  EXPECT_THROW(db.InsertRecord("People; DROP TABLE Teams", record), fw::Failure);
  DatabaseRecord unknown;
  unknown.IntegerColumn("NoSuchColumn", 1);
  EXPECT_FALSE(db.InsertRecord("People", unknown));
  EXPECT_TRUE(db.ErrorMessage().contains("NoSuchColumn")) << db.ErrorMessage().toStdString();
}

// Prepared once, run per row: each run binds its own values, a refused run sets the
// error and leaves the statement ready for the next, and names are checked as ever.
TEST_F(DatabaseTest, APreparedInsertionTakesNewValuesAtEachRun) {
  Database db(path);
  ASSERT_TRUE(db.Connect());
  const auto insert = db.PrepareInsert("People", {"Name", "Count", "Note"});
  ASSERT_TRUE(insert);
  // The quoted Note is bound as a value: it is stored as written and Teams keeps its row.
  EXPECT_TRUE(insert->Run({"Cy", 3, "x'); DROP TABLE Teams;--"}));
  EXPECT_EQ(db.RowsChanged(), 1);
  EXPECT_FALSE(insert->Run({"Di", QVariant(), "null count"}));  // Count may not be null
  EXPECT_TRUE(db.ErrorMessage().contains("NOT NULL")) << db.ErrorMessage().toStdString();
  EXPECT_FALSE(insert->Run({"Ed", 5}));  // a value is missing
  EXPECT_TRUE(db.Error());
  // A good run clears the error left by the refused runs before it.
  EXPECT_TRUE(insert->Run({"Fay", 6, QVariant()}));
  EXPECT_FALSE(db.Error());
  EXPECT_EQ(counts("Cy"), std::vector<int>({3}));
  EXPECT_EQ(counts("Fay"), std::vector<int>({6}));
  // Four seed rows plus Cy and Fay; Di and Ed were refused.
  EXPECT_EQ(rowCount("People"), 6);
  EXPECT_EQ(rowCount("Teams"), 1);

  // An unknown column makes PrepareInsert return null with SQLite's message. A malformed column or
  // table name throws Failure instead.
  EXPECT_EQ(db.PrepareInsert("People", {"NoSuchColumn"}), nullptr);
  EXPECT_TRUE(db.ErrorMessage().contains("NoSuchColumn")) << db.ErrorMessage().toStdString();
  EXPECT_THROW(db.PrepareInsert("People", {"Name) VALUES ('x'); --"}), fw::Failure);
  EXPECT_THROW(db.PrepareInsert("People; DROP TABLE Teams", {"Name"}), fw::Failure);
}

TEST_F(DatabaseTest, BadStatementSetsTheErrorUntilTheNextGoodOne) {
  Database db(path);
  ASSERT_TRUE(db.Connect());
  EXPECT_FALSE(db.SQLExecute("Selec everything"));
  EXPECT_TRUE(db.Error());
  EXPECT_TRUE(db.ErrorMessage().contains("syntax error")) << db.ErrorMessage().toStdString();
  EXPECT_EQ(db.SQLSelect("SELECT * FROM Nope"), nullptr);
  EXPECT_EQ(db.ErrorMessage(), "no such table: Nope");
  // A statement that fails to prepare never reaches the callback.
  EXPECT_FALSE(db.SQLSelectEach("SELECT * FROM Nope", {}, [](const fw::SelectedRow&) { ADD_FAILURE(); }));
  EXPECT_EQ(db.ErrorMessage(), "no such table: Nope");
  // A select that fails after some of its rows fails whole, though the rows before
  // the failure were handed over as they were read.
  const QString failsAtBob =
      "SELECT CASE WHEN Name='Bob' THEN abs(-9223372036854775807 - 1) ELSE Name END FROM People ORDER BY rowid";
  // abs of the smallest 64-bit integer has no 64-bit result, so SQLite stops at Bob, the fourth
  // row by rowid. SQLSelect then returns null rather than the three rows already read.
  EXPECT_EQ(db.SQLSelect(failsAtBob), nullptr);
  EXPECT_EQ(db.ErrorMessage(), "integer overflow");
  int handed = 0;
  EXPECT_FALSE(db.SQLSelectEach(failsAtBob, {}, [&](const fw::SelectedRow&) { ++handed; }));
  EXPECT_EQ(handed, 3);
  EXPECT_EQ(db.ErrorMessage(), "integer overflow");
  // One good statement clears both Error and ErrorMessage.
  EXPECT_TRUE(db.SQLExecute("DELETE FROM People WHERE Name=?", {"Bob"}));
  EXPECT_FALSE(db.Error());
  EXPECT_TRUE(db.ErrorMessage().isEmpty());
  EXPECT_FALSE(db.SQLExecute("DELETE FROM People WHERE Name=?", {}));  // a value is missing
  EXPECT_TRUE(db.Error());
}

TEST_F(DatabaseTest, BoundTextStaysData) {
  // The second takes three bytes of UTF-8 for each of its characters.
  const QString texts[] = {"x'); DROP TABLE Teams;--", QString(4000, QChar(0x20AC))};
  Database db(path);
  ASSERT_TRUE(db.Connect());
  // Each text is inserted, then bound twice in one UPDATE. A RecordCount of 1 shows the WHERE
  // matched the whole text exactly.
  for (const QString& text : texts) {
    SCOPED_TRACE(text.left(30).toStdString());
    DatabaseRecord record;
    record.Column("Name", text);
    ASSERT_TRUE(db.InsertRecord("People", record));
    ASSERT_TRUE(db.SQLExecute("UPDATE People SET Note=? WHERE Name=?", {text, text}));
    auto rows = db.SQLSelect("SELECT Name, Note FROM People WHERE Name=?", {text});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->Field("Name").StringValue(), text);
    EXPECT_EQ(rows->Field("Note").StringValue(), text);
  }
  // Teams still has its one row, so no text ran as SQL.
  EXPECT_EQ(rowCount("Teams"), 1);
}

// Text with a second statement after the semicolon is refused whole. Neither the DELETE nor the
// DROP takes effect, leaving four People rows and one Teams row.
TEST_F(DatabaseTest, OneStatementPerCall) {
  Database db(path);
  ASSERT_TRUE(db.Connect());
  EXPECT_FALSE(db.SQLExecute("DELETE FROM People; DROP TABLE Teams"));
  EXPECT_TRUE(db.Error());
  EXPECT_EQ(db.SQLSelect("SELECT 1; DROP TABLE Teams"), nullptr);
  EXPECT_EQ(rowCount("Teams"), 1);
  EXPECT_EQ(rowCount("People"), 4);
}

TEST_F(DatabaseTest, EachStatementIsDurableAndTransactionsAreAllOrNothing) {
  Database db(path);
  ASSERT_TRUE(db.Connect());
  ASSERT_TRUE(db.SQLExecute("DELETE FROM People WHERE Name='Bob'"));
  EXPECT_EQ(rowCount("People"), 3);  // seen at once by another connection

  ASSERT_TRUE(db.Begin());
  ASSERT_TRUE(db.SQLExecute("DELETE FROM People"));
  // The failed INSERT leaves the transaction open, and Rollback then undoes the DELETE before it.
  EXPECT_FALSE(db.SQLExecute("INSERT INTO Nope VALUES (1)"));
  db.Rollback();
  EXPECT_TRUE(db.ErrorMessage().contains("Nope"));  // the failure that made the action give up
  EXPECT_EQ(rowCount("People"), 3);

  ASSERT_TRUE(db.Begin());
  ASSERT_TRUE(db.SQLExecute("DELETE FROM People"));
  ASSERT_TRUE(db.Commit());
  EXPECT_EQ(rowCount("People"), 0);
  db.Rollback();  // nothing open: harmless
}

}  // namespace
