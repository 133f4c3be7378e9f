/*
 * Builds hostile inputs from a single generator: texts made of listed pieces, control characters
 * or long runs, typed text filtered from them, CSV roster files, damaged copies of bytes and
 * noise. Every random choice goes through Pick, so one seed replays the whole sequence. RosterFile
 * uses Text for its one-in-ten hostile field, and Mutate uses Text for some of its inserts.
 */
#include "tests/support/HostileText.h"

#include <QByteArrayList>
#include <QStringList>
#include <array>

namespace hostile {
namespace {

// Pieces that have broken text handling somewhere: quoting, escaping, markup, SQL,
// the stored file's caret escape, separators, and characters outside ASCII.
const std::array<const char*, 34> kPieces = {"'",
                                             "\"",
                                             "&",
                                             "&&",
                                             "<b>bold</b>",
                                             "<i>",
                                             "</td>",
                                             "&amp;",
                                             "'; DROP TABLE Football; --",
                                             "\" OR 1=1 --",
                                             "') OR ('a'='a",
                                             "%",
                                             "_",
                                             "^",
                                             "^^",
                                             "\\",
                                             ",",
                                             ";",
                                             "\t",
                                             "0",
                                             "-1",
                                             "999999999",
                                             "1e309",
                                             "NaN",
                                             "O'Rourke",
                                             "Zoë",
                                             "Ærøskøbing",
                                             "日本語",
                                             "\xF0\x9F\x8F\x88",
                                             "\xE2\x80\x8F",
                                             "\xC2\xA0",
                                             "   ",
                                             "?",
                                             ":memory:"};

// Eight names, matching the Pick range 0..7 below.
const char* kNames[] = {"Ada", "Bram", "O'Neil", "\"Dutch\"", "Zoë", "Li", "Mc&Co", "<Ty>"};
// Five teams, matching Pick 0..4; one of them is empty, so some rosters carry an empty team field.
const char* kTeams[] = {"Kestwood Pines", "St. Orlan's Harriers", "Marrowfield Comets", "Nowhere, \"FC\"", ""};
const char* kFootballPositions[] = {"QB", "wr", "C", "Lb"};  // in any letter case, as people type them

// The size minus one keeps the inclusive range inside the array.
QString Piece(Random& random) { return QString::fromUtf8(kPieces[Pick(random, 0, int(kPieces.size()) - 1)]); }

// CSV quoting: a field holding a comma, quote, CR or LF is wrapped in quotes with its quotes
// doubled, so Nowhere, "FC" becomes "Nowhere, ""FC"""; any other field, the empty one included, is
// written as it is.
QByteArray Quoted(const QString& field) {
  QByteArray bytes = field.toUtf8();
  if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r')) return bytes;
  return '"' + bytes.replace("\"", "\"\"") + '"';
}

}  // namespace

// Both ends are inclusive, and low must not exceed high; a fresh distribution each call leaves the
// generator as the only state.
int Pick(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

QString Text(Random& random, int longest) {
  QString text;
  // Six outcomes: a long run and control characters each come one time in six, and pieces come
  // four times in six.
  switch (Pick(random, 0, 5)) {
    case 0:  // a long run of one character
      // The run's length is drawn from 1..longest, so longest must be at least 1; the index 0..5
      // covers the literal's six characters.
      text = QString(Pick(random, 1, longest), QChar(u"W'&^\"0"[Pick(random, 0, 5)]));
      break;
    case 1:  // control characters and line ends
      // Index 0..6 covers the seven characters of the literal.
      for (int i = Pick(random, 1, 8); i > 0; --i) text += QChar(u"\r\n\t\x01\x7f\x1b\x08"[Pick(random, 0, 6)]);
      text += Piece(random);
      break;
    default:
      for (int i = Pick(random, 1, 6); i > 0; --i) text += Piece(random);
  }
  // Several pieces can run past the limit; the cut counts UTF-16 units.
  return text.left(longest);
}

QString TypedText(Random& random, int longest) {
  QString typed;
  // Drops unprintable characters and both surrogate halves, so the result can be empty: case 1
  // giving "\r\n" plus the piece "\t" leaves nothing.
  for (QChar c : Text(random, longest))
    if (c.isPrint() && !c.isSurrogate()) typed += c;
  return typed;
}

QByteArray RosterFile(Random& random, int players) {
  QByteArray file;
  for (int i = 0; i < players; ++i) {
    // About one line in ten gets a hostile field.
    const bool hostileLine = Pick(random, 0, 9) == 0;
    QStringList fields = {kNames[Pick(random, 0, 7)],
                          QString("Last%1").arg(i),
                          QString::number(Pick(random, 0, 99)),
                          kTeams[Pick(random, 0, 4)],
                          kFootballPositions[i % std::size(kFootballPositions)],
                          "72",
                          "190",
                          "Jr.",
                          "Fenwick, Falls",
                          "OH",
                          "The \"Prep\" School",
                          Pick(random, 0, 1) ? "true" : "false"};
    // Eight figures follow the twelve fields, making twenty fields a line.
    for (int figure = 0; figure < 8; ++figure) fields << QString::number(Pick(random, 0, 400));
    // The hostile text may hold commas, quotes or line ends, which Quoted then wraps.
    if (hostileLine) fields[Pick(random, 0, int(fields.size()) - 1)] = Text(random, 80);
    QByteArrayList quoted;
    for (const QString& field : fields) quoted << Quoted(field);
    // Three lines in four end with CRLF, one in four with LF alone.
    file += quoted.join(',') + QByteArray(Pick(random, 0, 3) ? "\r\n" : "\n");
  }
  return file;
}

QByteArray Mutate(Random& random, QByteArray bytes) {
  for (int damage = Pick(random, 1, 6); damage > 0; --damage) {
    // The position is drawn once per damage; on empty bytes it is 0, where inserts still work and
    // the overwrite below is skipped.
    const int at = bytes.isEmpty() ? 0 : Pick(random, 0, int(bytes.size()) - 1);
    switch (Pick(random, 0, 8)) {
      case 0:
        bytes.insert(at, '\0');
        break;
      case 1:
        bytes.insert(at, '"');
        break;
      case 2:
        // Takes 1..3 bytes from a start in 0..5; a start of 5 yields a single byte because mid
        // stops at the end.
        bytes.insert(at, QByteArray("\r\n\r\r\n\n").mid(Pick(random, 0, 5), Pick(random, 1, 3)));
        break;
      case 3:
        // Two bytes from the table, or one when the start is its last byte.
        bytes.insert(at, QByteArray("\xC3\x28\xFF\xFE\xE2\x82", 6).mid(Pick(random, 0, 5), 2));
        break;
      case 4:
        bytes.insert(at, '"' + QByteArray(Pick(random, 1000, 70000), 'x') + '"');
        break;
      case 5:
        // QByteArray clips a removal that runs past the end.
        bytes.remove(at, Pick(random, 1, 200));
        break;
      case 6:
        // Repeats up to 400 bytes from the position, inserted in front of themselves.
        bytes.insert(at, bytes.mid(at, Pick(random, 1, 400)));
        break;
      case 7:
        if (!bytes.isEmpty()) bytes[at] = char(Pick(random, 0, 255));
        break;
      default:
        bytes.insert(at, Text(random, 40).toUtf8());
    }
  }
  return bytes;
}

QByteArray NoiseFile(Random& random, int length) {
  // Nine bytes, matching Pick 0..8 below.
  static const char kLeaning[] = {'"', ',', '\r', '\n', '\0', 'a', ' ', '\xFF', '\xC3'};
  QByteArray bytes;
  bytes.reserve(length);
  for (int i = 0; i < length; ++i)
    bytes += Pick(random, 0, 1) ? kLeaning[Pick(random, 0, 8)] : char(Pick(random, 0, 255));
  return bytes;
}

}  // namespace hostile
