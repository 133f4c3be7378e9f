/*
 * Checks the CSV reader and the player-file reader built on it. A table of texts is run through
 * ReadAll, each with its expected records, starting lines and error. ReadAll walks a CSVParser
 * from its first record until Eof and collects every field by its 1-based index. Further tests
 * cover field names taken from a header line or from position, the cursor at the end and after
 * MoveFirst, and 1-based character access through CSVMid. The last tests check how ReadPlayerFile
 * passes over a header line, trims the key fields, drops blank rows and reports problems by line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "companion/CSVParser.h"
#include "companion/PlayerFields.h"
#include "companion/PlayerFile.h"
#include "framework/base/Failure.h"

namespace {

using rostavel::CSVMid;
using rostavel::CSVParser;
using Records = std::vector<QStringList>;

// Records and lines grow together, one entry each per record. The error is read once the walk
// ends, and is empty when the whole text read cleanly.
struct Read {
  Records records;
  std::vector<int> lines;  // the line each record starts on
  QString error;
};

// The false means no header line, so the text's first line is already a record. Fields run from
// IdxField(1) to IdxField(FieldCount()), since index 0 throws, as a later test shows.
Read ReadAll(const QString& text) {
  Read read;
  CSVParser parser(text, false);
  for (; !parser.Eof(); parser.MoveNext()) {
    QStringList fields;
    for (int i = 1; i <= parser.FieldCount(); ++i) fields << parser.IdxField(i).Value;
    read.records.push_back(fields);
    read.lines.push_back(parser.LineNumber());
  }
  // The error is taken only after the loop. An unclosed quote ends the walk, yet the records read
  // before it are still returned, as both error cases expect.
  read.error = parser.Error();
  return read;
}

// If lines is left empty, the starting lines go unchecked. The error is always compared, so a case
// that gives none expects an empty one.
struct Case {
  const char* what;
  QString text;
  Records records;
  std::vector<int> lines = {};
  QString error = {};
};

const Case kCases[] = {
    {"empty text", "", {}},
    {"one line without a line end", "a,b,c", {{"a", "b", "c"}}, {1}},
    {"CR, LF and CR LF end records alike",
     "a,b\r\nc,d\re,f\ng,h",
     {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}},
     {1, 2, 3, 4}},
    {"a blank line makes no record", "a\n\nb\n", {{"a"}, {"b"}}, {1, 3}},
    {"blank lines ended by CR LF make no record", "a\r\n\r\nb", {{"a"}, {"b"}}, {1, 3}},
    {"two CRs are a line end and a blank line", "a\r\rb", {{"a"}, {"b"}}, {1, 3}},
    {"a line of blanks makes no record", "a\n  \t \nb", {{"a"}, {"b"}}, {1, 3}},
    {"blank lines at the end make no record", "a,b\n\n\r\n", {{"a", "b"}}, {1}},
    {"a quoted field keeps its comma", "\"x, y\",z", {{"x, y", "z"}}},
    {"doubled quotes give one", "\"say \"\"hi\"\"\",b", {{"say \"hi\"", "b"}}},
    {"two quotes alone give an empty value", "\"\",b", {{"", "b"}}},
    {"a quoted field keeps its line ends", "\"one\r\ntwo\",b\nc", {{"one\r\ntwo", "b"}, {"c"}}, {1, 3}},
    {"blanks and tabs before a field are dropped", "  a,\tb", {{"a", "b"}}},
    {"blanks at the end of an unquoted field stay", "a  ,b", {{"a  ", "b"}}},
    {"blanks after a closing quote are skipped", "\"a\"  ,\"b\" \t\nc", {{"a", "b"}, {"c"}}},
    {"a quoted last field at the end of the text", "a,\"b\"", {{"a", "b"}}},
    {"a quote before a comma in an unquoted field is dropped", "6'2\",200", {{"6'2", "200"}}},
    {"doubled quotes in an unquoted field give one", "a\"\"b,c", {{"a\"b", "c"}}},
    {"a quote inside a quoted field stays", "\"ab\"c\",d", {{"ab\"c", "d"}}},
    {"a comma ending the text adds no field", "a,b,", {{"a", "b"}}},
    {"a comma before a line end adds an empty field", "a,b,\nc", {{"a", "b", ""}, {"c"}}},
    // Spreadsheets write such lines for rows that are empty but formatted.
    {"a line of only commas is a record of empty fields", ",,,,\nb", {{"", "", "", "", ""}, {"b"}}, {1, 2}},
    {"only commas ending the text", "a\n,,,,", {{"a"}, {"", "", "", ""}}, {1, 2}},
    {"an unclosed quote is an error naming its line",
     "x\n\"a,b\nc",
     {{"x"}},
     {1},
     "Line 2 opens a quoted field that is never closed."},
    {"an unclosed quote after quoted line ends names the line it opened on",
     "\"a\nb\",c\nd,\"e\nf",
     {{"a\nb", "c"}},
     {1},
     "Line 3 opens a quoted field that is never closed."},
};

// One test runs every case, so SCOPED_TRACE puts the case's name into any failure it reports.
TEST(CsvReader, ReadsEachCaseOfTheGrammar) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const Read read = ReadAll(c.text);
    EXPECT_EQ(read.records, c.records);
    if (!c.lines.empty()) {
      EXPECT_EQ(read.lines, c.lines);
    }
    EXPECT_EQ(read.error, c.error);
  }
}

// Without a header, each field is named "field" plus its position, and Field finds a name whatever
// its case ("FIELD2" finds field2). Field gives null for a position past the record.
TEST(CsvReader, NamesFieldsByPositionOrByTheHeaderLine) {
  CSVParser plain("a,b", false);
  EXPECT_EQ(plain.IdxField(2).Name, "field2");
  ASSERT_NE(plain.Field("FIELD2"), nullptr);
  EXPECT_EQ(plain.Field("FIELD2")->Value, "b");
  EXPECT_EQ(plain.Field("field3"), nullptr);

  // The header has two names, but the record has three fields, so the third is named by its
  // position. Of two equal names, lookup returns the first.
  CSVParser named("First,First\n1,2,3", true);
  ASSERT_EQ(named.FieldCount(), 3);
  EXPECT_EQ(named.IdxField(1).Name, "First");
  EXPECT_EQ(named.IdxField(3).Name, "field3");
  EXPECT_EQ(named.Field("first")->Value, "1");  // the first of two equal names
}

// The parser stands on its first record as soon as it is made. With a header that record is the
// second line, "x".
TEST(CsvReader, KeepsTheLastRecordAtTheEndAndStartsOverOnMoveFirst) {
  for (bool header : {false, true}) {
    SCOPED_TRACE(header ? "with a header line" : "without a header line");
    CSVParser parser("h1,h2\nx,y\nlast,one,more", header);
    EXPECT_EQ(parser.IdxField(1).Value, header ? "x" : "h1");
    while (!parser.Eof()) parser.MoveNext();
    // At Eof the last record is still readable, with its own count of 3 fields rather than the 2
    // fields of the lines before it.
    EXPECT_EQ(parser.FieldCount(), 3);
    EXPECT_EQ(parser.IdxField(1).Value, "last");
    parser.MoveNext();  // changes nothing at the end
    EXPECT_TRUE(parser.Eof());
    // Any index outside 1 to FieldCount throws fw::Failure instead of giving an empty field.
    EXPECT_THROW(parser.IdxField(0), fw::Failure);
    EXPECT_THROW(parser.IdxField(4), fw::Failure);
    parser.MoveFirst();
    EXPECT_FALSE(parser.Eof());
    EXPECT_EQ(parser.IdxField(1).Value, header ? "x" : "h1");
  }
  // An empty text is at Eof from the start and has no fields.
  CSVParser empty("", false);
  EXPECT_TRUE(empty.Eof());
  EXPECT_EQ(empty.FieldCount(), 0);
}

// CSVMid counts from 1. Substring clips at the end, so (2, 5) on "abc" gives "bc", and a start
// past the end gives an empty string. At past the end gives a null QChar.
TEST(CsvReader, CharactersByPosition) {
  const CSVMid mid("abc");
  EXPECT_EQ(mid.Substring(3, 1), "c");
  EXPECT_EQ(mid.Substring(4, 1), "");
  EXPECT_EQ(mid.Substring(2, 5), "bc");
  EXPECT_EQ(mid.Substring(1, 0), "");
  EXPECT_EQ(mid.At(1), QChar('a'));
  EXPECT_TRUE(mid.At(4).isNull());
}

// Players read from a basketball roster.
rostavel::PlayerFile Basketball(const QString& text) {
  return rostavel::ReadPlayerFile(text, rostavel::SportNamed("Basketball"));
}

TEST(PlayerFile, PassesOverAHeaderLineAndTrimsTheKeyFields) {
  const auto file =
      Basketball("First Name,Last Name,#,Team,Pos\n Ann , O'Neil ,  7 , Kestwood Pines , pg , 70 , 150 ,Fr.\n");
  EXPECT_EQ(file.problem, "");
  ASSERT_EQ(file.players.Count(), 1);
  // The first five fields lose blanks on both sides, so " O'Neil " becomes "O'Neil". The later
  // fields keep their trailing blanks, so " 70 " becomes "70 ".
  EXPECT_EQ(file.players.Cells(0, file.players.CellCount(0)),
            QStringList({"Ann", "O'Neil", "7", "Kestwood Pines", "pg", "70 ", "150 ", "Fr."}));  // leading blanks drop
}

// A line of only commas, blanks or empty quotes is a spreadsheet's blank row: no player.
// The lines after it keep their numbers in what is told of them.
TEST(PlayerFile, ALineOfOnlyEmptyFieldsIsNoPlayer) {
  // Three blank rows make no player: commas only, a blank, tab and empty quotes, and the final
  // single comma. That leaves A and C as the two players.
  const auto file = Basketball("A,B,1,T,C\n,,,,\n \t,\"\",\" \"\nC,D,2,T,F\n,\n");
  EXPECT_EQ(file.problem, "");
  ASSERT_EQ(file.players.Count(), 2);
  EXPECT_EQ(file.players.Cells(1, file.players.CellCount(1)), QStringList({"C", "D", "2", "T", "F"}));
  EXPECT_EQ(Basketball("A,B,1,T,C\n,,,,\nA,B,2,T\n").problem,
            "Line 3 has 4 field(s); a player needs at least 5 (first name, last name, number, team and position).");
}

// A first line that merely looks like a heading is read as a player, which makes 2 players here.
TEST(PlayerFile, AFirstPlayerLineIsNoHeader) {
  const auto file = Basketball("Firstname Lastname,Smith,1,T,C\nA,B,2,T,F");
  EXPECT_EQ(file.players.Count(), 2);
}

TEST(PlayerFile, ATooShortRecordOrAnUnclosedQuoteIsToldByLine) {
  EXPECT_EQ(Basketball("A,B,1,T,C\n\nA,B,2,T\n").problem,
            "Line 3 has 4 field(s); a player needs at least 5 (first name, last name, number, team and position).");
  EXPECT_EQ(Basketball("A,B,1,T,C\n\"A,B,2,T,C\n").problem, "Line 2 opens a quoted field that is never closed.");
}

}  // namespace
