/*
 * Checks a command-line tool that builds an SQLite database from a schema file and a list of data
 * files. runTool starts the tool as a child process and returns its exit code and standard error.
 * DemoDatabase has the tool build one demo database per suite in a temporary folder. Each test
 * then opens that database read-write inside a transaction that TearDown rolls back, so rows one
 * test inserts never reach another. texts and count run one-column selects with bound text values.
 * MakeDatabaseTool gives each test its own empty folder, to check how the tool fails, what order
 * it runs its files in and its usage message.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// TALLOVAR_SOURCE_DIR must expand to a string literal, because the path is formed by joining
// adjacent literals at compile time.
const QString kSchema = TALLOVAR_SOURCE_DIR "/database/schema.sql";
const QString kDemo = TALLOVAR_SOURCE_DIR "/database/demo.sql";

// exitCode is -1 when the process did not exit normally, so a crash cannot be mistaken for the
// tool's own 0 or 1.
struct ToolRun {
  int exitCode;
  QString errors;
};

// The wait is capped at 30000 ms. A timeout is only a non-fatal failure, so the calling test goes
// on with whatever status and output there are.
ToolRun runTool(const QStringList& arguments) {
  QProcess tool;
  // The tests pass the schema, then the output file, then the data files in the order they are to
  // run.
  tool.start(TALLOVAR_PROGRAM_DIR "/make_database", arguments);
  EXPECT_TRUE(tool.waitForFinished(30000)) << "make_database did not finish";
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
          QString::fromUtf8(tool.readAllStandardError())};
}

// ASSERT_TRUE in a void helper returns only from the helper, so the calling test carries on even
// when the file could not be opened.
void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// A file that cannot be opened reads as an empty array, which is unequal to any non-empty expected
// content.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const std::vector<std::string> kPlayerColumns = {
    "FirstName", "LastName", "Number", "Team", "Position", "Height", "Weight", "Year", "City", "State",
    "School",    "Starter",  "s1",     "s2",   "s3",       "s4",     "s5",     "s6",   "s7",   "s8",
    "s9",        "sn1",      "sn2",    "sn3",  "sn4",      "sn5",    "sn6",    "sn7",  "sn8"};

// std::map visits the tables in alphabetical order of their names, and the loops below check every
// one of them.
const std::map<std::string, std::vector<std::string>> kTables = {
    {"Teams", {"TeamName", "ShortName", "HomeColor", "AwayColor", "DefaultTeam"}},
    {"Venues", {"TeamName", "Venue"}},
    {"Network", {"NetworkName"}},
    {"Sponsor", {"SponsorName"}},
    {"Basketball", kPlayerColumns},
    {"Football", kPlayerColumns},
};

using Db = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// A demo database made once by the tool, reopened fresh for each test.
class DemoDatabase : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the tool is started once and not once per test.
  static void SetUpTestSuite() {
    // Held by pointer because a static member has to outlive each test. Deleting it in
    // TearDownTestSuite removes the directory along with the database.
    folder = new QTemporaryDir;
    const ToolRun run = runTool({kSchema, path(), kDemo});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  // Valid only while folder is set, which is from SetUpTestSuite until TearDownTestSuite.
  static QString path() { return folder->filePath("Tallovar.rsd"); }

  void SetUp() override {
    sqlite3* handle = nullptr;
    // No SQLITE_OPEN_CREATE flag: if the tool made no file, the open fails instead of creating an
    // empty database.
    ASSERT_EQ(sqlite3_open_v2(path().toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    db.reset(handle);
    // Changes made by a test are undone so every test sees the demo as made.
    ASSERT_EQ(sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // The return value is ignored, because a rollback after a failed BEGIN has nothing to undo.
  void TearDown() override { sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

  // A failed prepare is recorded as a non-fatal failure and returns a null statement. sqlite3_step
  // on a null statement returns SQLITE_MISUSE, so loops over it end at once.
  Statement prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db.get());
    return {statement, &sqlite3_finalize};
  }

  // The text column of every row of a one-column select, bound with text values.
  std::vector<std::string> texts(const std::string& sql, const std::vector<std::string>& values = {}) {
    Statement statement = prepare(sql);
    // SQLite parameters are numbered from 1, hence i + 1. SQLITE_TRANSIENT makes SQLite keep its
    // own copy of each value.
    for (size_t i = 0; i < values.size(); ++i)
      sqlite3_bind_text(statement.get(), int(i + 1), values[i].c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::string> rows;
    // Stepping stops at the first result that is not a row, so an error ends the list quietly.
    // Only column 0 is read.
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement.get(), 0);
      // A NULL column comes back as a null pointer and is stored as an empty string.
      rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return rows;
  }

  // Returns -1 when the select gives no rows. A count(*) select always gives one row, so -1 there
  // means the query itself failed.
  sqlite3_int64 count(const std::string& sql, const std::vector<std::string>& values = {}) {
    const auto rows = texts(sql, values);
    return rows.empty() ? -1 : std::stoll(rows.front());
  }

  // Declared inline so the static member can be defined inside the class.
  static inline QTemporaryDir* folder = nullptr;
  // Starts empty; SetUp hands it the open handle, and it closes that handle when the fixture is
  // destroyed.
  Db db{nullptr, &sqlite3_close};
};

// The table name goes in as a bound parameter. A missing table gives no rows, and the empty vector
// then fails the comparison.
TEST_F(DemoDatabase, HasEveryTableAndColumn) {
  for (const auto& [table, columns] : kTables) {
    const auto present = texts("SELECT name FROM pragma_table_info(?)", {table});
    EXPECT_EQ(present, columns) << table;
  }
}

// Only the names are given, so every statistic column takes its schema default. The insert is
// rolled back when the test ends.
TEST_F(DemoDatabase, NewPlayerWithOnlyNamesStartsAtZero) {
  Statement insert = prepare("INSERT INTO Football (FirstName, LastName) VALUES ('Newt', 'Rookie')");
  ASSERT_EQ(sqlite3_step(insert.get()), SQLITE_DONE);
  Statement row = prepare(
      "SELECT s1, s2, s3, s4, s5, s6, s7, s8, s9, sn1, sn8 FROM Football "
      "WHERE FirstName='Newt' AND LastName='Rookie'");
  ASSERT_EQ(sqlite3_step(row.get()), SQLITE_ROW);
  // Columns 0 to 8 are s1 to s9 and must be stored as integers; columns 9 and 10 are sn1 and sn8
  // and must be stored as reals. The type check catches a NULL or text default, and the value
  // check catches a default other than zero.
  for (int column = 0; column < 11; ++column) {
    EXPECT_EQ(sqlite3_column_type(row.get(), column), column < 9 ? SQLITE_INTEGER : SQLITE_FLOAT)
        << sqlite3_column_name(row.get(), column);
    EXPECT_EQ(sqlite3_column_int(row.get(), column), 0) << sqlite3_column_name(row.get(), column);
  }
}

// Height and Weight are bound as text, "79" and "215". Expecting integer storage means those
// columns convert digit text to numbers.
TEST_F(DemoDatabase, TypedDigitsInHeightAndWeightReadAsNumbers) {
  Statement insert =
      prepare("INSERT INTO Basketball (FirstName, LastName, Height, Weight) VALUES ('Newt', 'Rookie', ?, ?)");
  sqlite3_bind_text(insert.get(), 1, "79", -1, SQLITE_STATIC);
  sqlite3_bind_text(insert.get(), 2, "215", -1, SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(insert.get()), SQLITE_DONE);
  Statement row = prepare("SELECT Height, Weight FROM Basketball WHERE FirstName='Newt'");
  ASSERT_EQ(sqlite3_step(row.get()), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_type(row.get(), 0), SQLITE_INTEGER);
  EXPECT_EQ(sqlite3_column_double(row.get(), 0), 79.0);
  EXPECT_EQ(sqlite3_column_int(row.get(), 1), 215);
}

// DefaultTeam is compared as the text '1'. The demo holds exactly 4 teams, and sorting by
// DefaultTeam DESC and then by name must put the single default team first.
TEST_F(DemoDatabase, ExactlyOneDefaultTeamListedFirst) {
  const auto defaults = texts("Select TeamName From Teams Where DefaultTeam='1'");
  ASSERT_EQ(defaults.size(), 1u);
  const auto ordered = texts("Select TeamName from Teams Order by DefaultTeam DESC, TeamName");
  ASSERT_EQ(ordered.size(), 4u);
  EXPECT_EQ(ordered.front(), defaults.front());
  // Starting at begin() + 1 skips the default team. std::string compares bytes, which matches
  // SQLite's default BINARY ordering of the remaining names.
  EXPECT_TRUE(std::is_sorted(ordered.begin() + 1, ordered.end()));
}

// The apostrophe is bound as a parameter, so it needs no escaping inside the SQL. The table and
// column names are joined straight into the statement text.
TEST_F(DemoDatabase, NoStoredTextHoldsAnApostrophe) {
  for (const auto& [table, columns] : kTables)
    for (const auto& column : columns)
      EXPECT_EQ(count("SELECT count(*) FROM " + table + " WHERE instr(" + column + ", ?) > 0", {"'"}), 0)
          << table << "." << column;
  // The demo does carry escaped apostrophes, in team, sponsor and player names.
  EXPECT_GT(count("SELECT count(*) FROM Teams WHERE instr(TeamName, '^') > 0"), 0);
  // Each of the three counts looks in a different table, so the zero counts above cannot pass
  // merely because the demo has no such names.
  EXPECT_GT(count("SELECT count(*) FROM Sponsor WHERE instr(SponsorName, '^') > 0"), 0);
  EXPECT_GT(count("SELECT count(*) FROM Football WHERE instr(LastName, '^') > 0"), 0);
}

TEST_F(DemoDatabase, TeamsHaveShortNamesColoursAndVenues) {
  // Anchored at both ends: "&h" and exactly six uppercase hex digits. A lowercase digit fails the
  // match.
  const QRegularExpression colourText("^&h[0-9A-F]{6}$");
  for (const auto& team : texts("SELECT TeamName FROM Teams")) {
    const auto shortName = texts("SELECT ShortName FROM Teams WHERE TeamName=?", {team}).front();
    // size() counts bytes, so the 5 limit applies to the UTF-8 length of the short name.
    EXPECT_TRUE(!shortName.empty() && shortName.size() <= 5) << team;
    // UNION ALL keeps both rows even when the home and away colours are equal, so each colour is
    // checked. The team name is bound to both placeholders.
    for (const auto& colour : texts("SELECT HomeColor FROM Teams WHERE TeamName=? "
                                    "UNION ALL SELECT AwayColor FROM Teams WHERE TeamName=?",
                                    {team, team}))
      EXPECT_TRUE(colourText.match(QString::fromStdString(colour)).hasMatch()) << team << ": " << colour;
    const auto venues = count("SELECT count(*) FROM Venues WHERE TeamName=?", {team});
    // Each team must have between 1 and 3 venues, inclusive.
    EXPECT_TRUE(venues >= 1 && venues <= 3) << team;
  }
}

TEST_F(DemoDatabase, RostersHaveTheirStartersFirst) {
  struct Roster {
    std::string table;
    sqlite3_int64 minimumPlayers, minimumStarters;
  };
  // Each sport needs at least two teams, and each team needs at least this many players and
  // starters: 12 and 5 for basketball, 22 and 11 for football.
  for (const Roster& roster : {Roster{"Basketball", 12, 5}, Roster{"Football", 22, 11}}) {
    const auto teams = texts("SELECT DISTINCT Team FROM " + roster.table);
    EXPECT_GE(teams.size(), 2u) << roster.table;
    for (const auto& team : teams) {
      EXPECT_GE(count("SELECT count(*) FROM " + roster.table + " WHERE Team=?", {team}), roster.minimumPlayers)
          << roster.table << " " << team;
      // Starter is compared as the text "True", and the rows are ordered by Starter descending,
      // then by LastName.
      const auto starters =
          texts("SELECT Starter FROM " + roster.table + " WHERE Team=? ORDER By Starter DESC, LastName", {team});
      EXPECT_GE(std::count(starters.begin(), starters.end(), "True"), roster.minimumStarters) << team;
      // The reversed sequence is sorted ascending only when the forward one never rises. For
      // example, "True", "True", "False" reversed is "False", "True", "True", which is sorted, so
      // every starter comes before the rest.
      EXPECT_TRUE(std::is_sorted(starters.rbegin(), starters.rend())) << team;
    }
  }
}

// Each test gets its own temporary folder. out is only a path; no file exists there until a test
// or the tool writes one.
class MakeDatabaseTool : public ::testing::Test {
 protected:
  QTemporaryDir folder;
  // Members are initialised in declaration order, so folder must be declared above out, which
  // reads it.
  QString out = folder.filePath("Tallovar.rsd");
};

// The existing file must come through byte for byte, and the error must name its path and say it
// already exists.
TEST_F(MakeDatabaseTool, RefusesToOverwriteAnExistingFile) {
  writeFile(out, "keep me");
  const ToolRun run = runTool({kSchema, out, kDemo});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.errors.contains(out)) << run.errors.toStdString();
  EXPECT_TRUE(run.errors.contains("already exists")) << run.errors.toStdString();
  EXPECT_EQ(readFile(out), QByteArray("keep me"));
}

// Each case adds one failing data file after the demo. The tool must exit with 1, name the file
// and the cause, and leave neither the database nor its journal behind. Every case reuses the same
// out path, so each one also depends on the one before it having left nothing.
TEST_F(MakeDatabaseTool, LeavesNothingBehindWhenAFileFails) {
  struct Case {
    const char* name;
    QByteArray content;  // empty: the file is not written at all
    const char* message;
  };
  const Case cases[] = {
      {"unknown_table.sql", "INSERT INTO Nowhere VALUES (1);\n", "no such table: Nowhere"},
      {"bad_syntax.sql", "-- a comment\nINSERT INTO Network (NetworkName) VALUES ('A');\nINSERT INTO;\n",
       "bad_syntax.sql:3"},
      {"missing.sql", {}, "cannot read"},
  };
  for (const Case& testCase : cases) {
    const QString dataFile = folder.filePath(testCase.name);
    // missing.sql has empty content, so it is never written, and the tool is handed a path that
    // does not exist.
    if (!testCase.content.isEmpty()) writeFile(dataFile, testCase.content);
    const ToolRun run = runTool({kSchema, out, kDemo, dataFile});
    EXPECT_EQ(run.exitCode, 1) << testCase.name;
    EXPECT_TRUE(run.errors.contains(testCase.name)) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(testCase.message)) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(out)) << testCase.name;
    EXPECT_FALSE(QFile::exists(out + "-journal")) << testCase.name;
  }
}

// The extra file empties Network and then inserts one row. The result is exactly "Only One" only
// if it ran after the demo; in the other order, the demo's networks would be added after it.
TEST_F(MakeDatabaseTool, RunsEveryDataFileInOrder) {
  const QString extra = folder.filePath("extra.sql");
  writeFile(extra, "DELETE FROM Network; INSERT INTO Network (NetworkName) VALUES ('Only One');\n");
  ASSERT_EQ(runTool({kSchema, out, kDemo, extra}).exitCode, 0);
  sqlite3* handle = nullptr;
  // Opened read-only; this test only inspects what the tool wrote.
  ASSERT_EQ(sqlite3_open_v2(out.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  Db db(handle, &sqlite3_close);
  sqlite3_stmt* raw = nullptr;
  // group_concat joins every row's value with commas into one result, so a single name proves
  // there is a single row.
  ASSERT_EQ(sqlite3_prepare_v2(handle, "SELECT group_concat(NetworkName) FROM Network", -1, &raw, nullptr), SQLITE_OK);
  Statement networks(raw, &sqlite3_finalize);
  ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)), "Only One");
}

// Only the schema is given and no output path. Any non-zero exit passes, but standard error must
// contain "usage".
TEST_F(MakeDatabaseTool, NeedsASchemaAndAnOutputFile) {
  const ToolRun run = runTool({kSchema});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_TRUE(run.errors.contains("usage")) << run.errors.toStdString();
}

}  // namespace
