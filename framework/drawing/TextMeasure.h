#pragma once
// Measuring a text as it is drawn, at a cost that follows the room it is drawn in
// rather than the text: where its ink lies, and how far it reaches. A long text is
// measured a part at a time, only as far as it takes to pass the room.
#include <QFont>
#include <QRect>
#include <QString>

class QFontMetrics;

namespace fw {

// Where a text drawn into the room with Qt's text flags (alignment, word wrap)
// puts ink, in the room's coordinates: every pixel darker than `faintest` (on a white
// ground) counts. Drawn, not taken from the font's bounds: those miss glyphs where
// small capitals and capitals mix, and the few pixels a glyph stands out of its
// advance. The image is the room and a line's height around it: ink beyond that is
// found at the image's edge, which is enough to know that it is outside the room.
QRect InkIn(const QFont& font, const QString& text, const QRect& room, int flags, int faintest = 255);

// The advance of a one-line text, measured only as far as it takes to pass `limit`:
// a text much longer than its room costs what the room holds. The figure is exact
// when it is not above the limit.
int AdvanceUpTo(const QFontMetrics& metrics, const QString& text, int limit);

// A long text is measured in parts: its first kFirstTextPart characters, then each
// part four times as long as the one before.
constexpr qsizetype kFirstTextPart = 64;
// The first `length` characters of the text, a surrogate pair kept whole.
QString TextHead(const QString& text, qsizetype length);

}  // namespace fw
