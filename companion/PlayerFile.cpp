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

}  // namespace

PlayerFile ReadPlayerFile(const QString& text) {
  PlayerFile file;
  CSVParser parser(text, false);
  for (bool first = true; !parser.Eof(); parser.MoveNext(), first = false) {
    QStringList fields;
    fields.reserve(parser.FieldCount());
    for (int index = 1; index <= parser.FieldCount(); ++index) fields << parser.IdxField(index).Value;
    if (first && LooksLikeHeader(fields)) continue;
    if (fields.size() < kKeyFields) {
      file.problem = QString(
                         "Line %1 has %2 field(s); a player needs at least %3 (first name, last name, number, team "
                         "and position).")
                         .arg(parser.LineNumber())
                         .arg(fields.size())
                         .arg(kKeyFields);
      return file;
    }
    file.players.push_back(QueuedPlayer(std::move(fields)));
  }
  file.problem = parser.Error();
  return file;
}

PlayerFile ReadPlayerFile(const fw::DecodedText& decoded) {
  if (decoded.problem.isEmpty()) return ReadPlayerFile(decoded.text);
  return {{}, decoded.problem};
}

}  // namespace rostavel
