#pragma once
// What a careless or hostile operator, or a damaged file, hands the programs: quotes,
// "&", markup, SQL fragments, carets, control characters, characters from outside
// the basic plane and long runs. Every choice comes from the generator given, so a
// seed replays the same texts.
#include <QByteArray>
#include <QString>
#include <random>

namespace hostile {

using Random = std::mt19937_64;

// A whole number in [low, high].
int Pick(Random& random, int low, int high);

// Text to type or paste; at most `longest` characters.
QString Text(Random& random, int longest = 300);
// Only what a keyboard types one key at a time (no control characters, no surrogates).
QString TypedText(Random& random, int longest = 60);

// A football roster file in the shape the roster reader takes (one player a line, quoted
// fields with commas, doubled quotes and line ends), `players` lines long.
QByteArray RosterFile(Random& random, int players);
// The bytes with a few random damages: bytes flipped, NUL bytes, stray quotes, line
// ends of every kind, invalid UTF-8, a very long field, pieces cut out or repeated.
QByteArray Mutate(Random& random, QByteArray bytes);
// Random bytes that lean on what a CSV reader cares about.
QByteArray NoiseFile(Random& random, int length);

}  // namespace hostile
