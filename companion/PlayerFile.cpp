#include "companion/PlayerFile.h"

#include "companion/CSVParser.h"
#include "companion/PlayerFields.h"
#include "companion/PlayerValues.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace rostavel {
namespace {

// The first five fields: the player's names, number, team and position.
constexpr int kKeyFields = Field::Position + 1;

QString Squeezed(QString text) { return text.remove(u' ').toLower(); }

bool LooksLikeHeader(const QStringList& fields) {
  return fields.size() >= 2 && Squeezed(fields[0]) == "firstname" && Squeezed(fields[1]) == "lastname";
}

// A spreadsheet of another country writes semicolons, a tab-separated export tabs: a
// line that would hold a player split at one of them names it.
QString OtherSeparator(const QStringList& fields) {
  const QString line = fields.join(QString());
  const struct {
    QChar separator;
    const char* name;
  } separators[] = {{u'\t', "tabs"}, {u';', "semicolons"}};
  for (const auto& other : separators)
    if (line.count(other.separator) >= kKeyFields - 1) return other.name;
  return {};
}

QString TooFewFields(int line, const QStringList& fields) {
  if (const QString separator = OtherSeparator(fields); !separator.isEmpty())
    return QString("Line %1 has its fields separated by %2; a roster file separates them by commas.")
        .arg(line)
        .arg(separator);
  return QString(
             "Line %1 has %2 field(s); a player needs at least %3 (first name, last name, number, team and "
             "position).")
      .arg(line)
      .arg(fields.size())
      .arg(kKeyFields);
}

// Fields out of place would store figures in the wrong columns: the fields a player
// has are named.
QString TooManyFields(int line, qsizetype fields, const common::Sport& sport) {
  QStringList named = FieldHeadings(sport);
  const QString last = named.takeLast();
  return QString("Line %1 has %2 fields; a %3 player has at most %4: %5 and %6.")
      .arg(line)
      .arg(fields)
      .arg(sport.name.toLower())
      .arg(FieldCount(sport))
      .arg(named.join(", "), last);
}

// What a file's texts name of another sport: the names that sport has and this one has
// not, as that sport writes them, each once, in the file's order.
struct OtherSportsNames {
  QStringList theirs;
  bool allTheirs = true;  // every text that is not blank is one of that sport's names
};

// Names are compared as people type them: letter case and blanks aside.
OtherSportsNames NamesOf(const QStringList& texts, const QStringList& ours, const QStringList& theirs) {
  const auto squeezed = [](QStringList names) {
    for (QString& name : names) name = Squeezed(name);
    return names;
  };
  const QStringList ourKeys = squeezed(ours), theirKeys = squeezed(theirs);
  OtherSportsNames named;
  for (const QString& text : texts) {
    if (IsBlank(text)) continue;
    const QString key = Squeezed(text);
    const qsizetype their = theirKeys.indexOf(key);
    if (their < 0)
      named.allTheirs = false;
    else if (!ourKeys.contains(key) && !named.theirs.contains(theirs[their]))
      named.theirs << theirs[their];
  }
  return named;
}

QStringList FigureNames(const common::Sport& sport) { return sport.seasonLabels + sport.searchHeadings; }

// The sports that keep players, but this one.
std::vector<const common::Sport*> OtherSports(const common::Sport& sport) {
  std::vector<const common::Sport*> others;
  for (const common::Sport& other : common::Sports())
    if (&other != &sport && other.KeepsPlayers()) others.push_back(&other);
  return others;
}

// A roster of another sport would store its figures in the wrong columns. A heading
// that names another sport's figures says so; empty when it names none.
QString HeadingOfAnotherSport(const QStringList& heading, const common::Sport& sport) {
  for (const common::Sport* other : OtherSports(sport))
    if (const auto named = NamesOf(heading.mid(Field::FirstStat), FigureNames(sport), FigureNames(*other));
        !named.theirs.isEmpty())
      return QString("The file's heading names %1's figures (%2); this is the %3 roster.")
          .arg(other->name.toLower(), named.theirs.join(", "), sport.name.toLower());
  return {};
}

// Without a heading, positions that are all another sport's tell its roster (a heading
// settles the sport, so positions under one are not looked at). A position both sports
// have, such as "C", tells nothing, so a roster whose positions are this sport's is
// never refused. Empty when the positions tell no other sport.
QString PositionsOfAnotherSport(const fw::RowTexts& players, const common::Sport& sport) {
  QStringList positions;
  for (qsizetype row = 0; row < players.Count(); ++row) positions << players.Cell(row, Field::Position);
  for (const common::Sport* other : OtherSports(sport))
    if (const auto named = NamesOf(positions, sport.positions, other->positions);
        !named.theirs.isEmpty() && named.allTheirs)
      return QString("The players' positions are %1's (%2); this is the %3 roster.")
          .arg(other->name.toLower(), named.theirs.join(", "), sport.name.toLower());
  return {};
}

// Empty fields past the sport's last are dropped; false when one of them is not empty.
bool DropEmptyFieldsPast(QStringList& fields, int last) {
  for (qsizetype field = last; field < fields.size(); ++field)
    if (!IsBlank(fields[field])) return false;
  fields.resize(last);
  return true;
}

}  // namespace

PlayerFile ReadPlayerFile(const QString& text, const common::Sport& sport) {
  PlayerFile file;
  CSVParser parser(text, false);
  QStringList fields;
  bool headed = false;
  for (bool first = true; !parser.Eof(); parser.MoveNext()) {
    fields.clear();
    for (int index = 1; index <= parser.FieldCount(); ++index) fields << parser.IdxField(index).Value;
    if (std::ranges::all_of(fields, IsBlank)) continue;  // a spreadsheet's blank row: commas alone
    if (std::exchange(first, false) && LooksLikeHeader(fields)) {
      headed = true;
      file.problem = HeadingOfAnotherSport(fields, sport);
      if (!file.problem.isEmpty()) return file;
      continue;
    }
    if (fields.size() < kKeyFields) {
      file.problem = TooFewFields(parser.LineNumber(), fields);
      return file;
    }
    if (fields.size() > FieldCount(sport) && !DropEmptyFieldsPast(fields, FieldCount(sport))) {
      file.problem = TooManyFields(parser.LineNumber(), fields.size(), sport);
      return file;
    }
    file.players.Append(QueuedPlayer(std::move(fields)));
  }
  file.problem = parser.Error();
  if (file.problem.isEmpty() && !headed) file.problem = PositionsOfAnotherSport(file.players, sport);
  return file;
}

PlayerFile ReadPlayerFile(const fw::DecodedText& decoded, const common::Sport& sport) {
  if (decoded.problem.isEmpty()) return ReadPlayerFile(decoded.text, sport);
  return {{}, decoded.problem};
}

}  // namespace rostavel
