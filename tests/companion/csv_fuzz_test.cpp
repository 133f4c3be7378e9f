// The roster reader under damaged and hostile files: random bytes, sound rosters with
// random damage (quotes, line ends, NUL bytes, invalid UTF-8, very long fields), and a
// roster of 100,000 players. It never crashes; a file it cannot take is refused with a
// message naming a line of the file; one it can take gives every player.
#include <QRegularExpression>

#include "companion/PlayerFields.h"
#include "companion/PlayerFile.h"
#include "framework/base/TextFiles.h"
#include "tests/companion/RostavelFixture.h"
#include "tests/support/HostileText.h"

namespace {

// The rosters made here are football's: twenty fields a player.
rostavel::PlayerFile ReadPlayerFile(const fw::DecodedText& decoded) {
  return rostavel::ReadPlayerFile(decoded, rostavel::SportNamed("Football"));
}

int LinesOf(const QString& text) { return int(text.count(QRegularExpression("\r\n|\r|\n"))) + 1; }

// A refusal names a line that the file has, or the character set the file claims.
void ExpectLineNamed(const QString& problem, const QString& text) {
  if (problem.startsWith("The file is marked as UTF-")) return;
  static const QRegularExpression named("^Line (\\d+) ");
  const auto match = named.match(problem);
  ASSERT_TRUE(match.hasMatch()) << problem.left(200).toStdString();
  const int line = match.captured(1).toInt();
  EXPECT_GE(line, 1);
  EXPECT_LE(line, LinesOf(text)) << problem.toStdString();
}

TEST(CsvFuzz, SoundRostersGiveEveryPlayer) {
  hostile::Random random(11);
  for (int round = 0; round < 50; ++round) {
    const int players = hostile::Pick(random, 1, 400);
    const auto file = ReadPlayerFile(fw::DecodeTextAnyEncoding(hostile::RosterFile(random, players)));
    ASSERT_TRUE(file.problem.isEmpty()) << file.problem.toStdString();
    EXPECT_EQ(file.players.Count(), players);
  }
}

TEST(CsvFuzz, DamagedRostersAreReadOrRefusedByLine) {
  hostile::Random random(12);
  for (int round = 0; round < 2000; ++round) {
    SCOPED_TRACE(round);
    const QByteArray bytes = hostile::Mutate(random, hostile::RosterFile(random, hostile::Pick(random, 1, 60)));
    const auto file = ReadPlayerFile(fw::DecodeTextAnyEncoding(bytes));
    if (!file.problem.isEmpty()) ExpectLineNamed(file.problem, QString::fromLatin1(bytes));
    for (qsizetype player = 0; player < file.players.Count(); ++player) EXPECT_GE(file.players.CellCount(player), 5);
  }
}

TEST(CsvFuzz, RandomBytesAreReadOrRefusedByLine) {
  hostile::Random random(13);
  for (int round = 0; round < 2000; ++round) {
    SCOPED_TRACE(round);
    const QByteArray bytes = hostile::NoiseFile(random, hostile::Pick(random, 0, 3000));
    const auto file = ReadPlayerFile(fw::DecodeTextAnyEncoding(bytes));
    if (!file.problem.isEmpty()) ExpectLineNamed(file.problem, QString::fromLatin1(bytes));
  }
}

TEST(CsvFuzz, AVeryLongFieldAndAMillionLineEndsAreRead) {
  const QByteArray longField = "Ann,\"" + QByteArray(5'000'000, 'x') + "\",7,T,C\n";
  auto file = ReadPlayerFile(fw::DecodeTextAnyEncoding(longField));
  ASSERT_TRUE(file.problem.isEmpty());
  EXPECT_EQ(file.players.Cell(0, 1).size(), 5'000'000);

  const QByteArray blankLines = QByteArray(1'000'000, '\n') + "A,B,1,T,C";
  file = ReadPlayerFile(fw::DecodeTextAnyEncoding(blankLines));
  ASSERT_EQ(file.players.Count(), 1);

  const QByteArray unclosed = QByteArray(1'000'000, '\n') + "A,\"B";
  file = ReadPlayerFile(fw::DecodeTextAnyEncoding(unclosed));
  EXPECT_EQ(file.problem, "Line 1000001 opens a quoted field that is never closed.");
}

TEST(CsvFuzz, AHundredThousandPlayersAreReadWhole) {
  hostile::Random random(14);
  const auto file = ReadPlayerFile(fw::DecodeTextAnyEncoding(hostile::RosterFile(random, 100'000)));
  ASSERT_TRUE(file.problem.isEmpty()) << file.problem.toStdString();
  EXPECT_EQ(file.players.Count(), 100'000);
}

// Through the entry window: a damaged file either fills the queue or is refused by line
// with the queue kept as it was.
class CsvFuzzImport : public RostavelTest {};

TEST_F(CsvFuzzImport, ADamagedFileFillsTheQueueOrLeavesItAndNamesTheLine) {
  auto& entry = OpenEntry("Football");
  entry.Get<fw::PagePanel>("tab_stats").SetValue(1);
  auto& bio = entry.Get<fw::ListBox>("lbox_bio");
  hostile::Random random(15);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const QByteArray bytes = hostile::Mutate(random, hostile::RosterFile(random, hostile::Pick(random, 1, 40)));
    const int before = bio.ListCount();
    dialogs.answerFile(WriteFile("damaged.csv", bytes));
    Press(entry, "btn_load");
    const QStringList shown = TakeMessages();
    const auto file = ReadPlayerFile(fw::DecodeTextAnyEncoding(bytes));
    if (file.problem.isEmpty()) {
      EXPECT_TRUE(shown.isEmpty());
      EXPECT_EQ(bio.ListCount(), file.players.Count());
    } else {
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown[0].startsWith("Line ") || shown[0].startsWith("The file is marked as UTF-"))
          << shown[0].left(200).toStdString();
      EXPECT_EQ(bio.ListCount(), before);
    }
  }
}

}  // namespace
