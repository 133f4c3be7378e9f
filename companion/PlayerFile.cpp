#include "companion/PlayerFile.h"

#include "companion/CSVParser.h"
#include "companion/PlayerFields.h"
#include "companion/PlayerValues.h"

#include <utility>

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

// A roster of another sport, or fields out of place, would store figures in the wrong
// columns: the fields a player has are named.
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
  for (bool first = true; !parser.Eof(); parser.MoveNext(), first = false) {
    fields.clear();
    for (int index = 1; index <= parser.FieldCount(); ++index) fields << parser.IdxField(index).Value;
    if (first && LooksLikeHeader(fields)) continue;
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
  return file;
}

PlayerFile ReadPlayerFile(const fw::DecodedText& decoded, const common::Sport& sport) {
  if (decoded.problem.isEmpty()) return ReadPlayerFile(decoded.text, sport);
  return {{}, decoded.problem};
}

}  // namespace rostavel
