#include "framework/drawing/TextMeasure.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace fw {

namespace {

// A new text is measured at every change of a running clock, in an image that is
// mostly white ground.
constexpr QRgb kWhite = 0xFFFFFFFF;

// Whether the row is white ground alone: its pixels ANDed together, without a branch,
// which the compiler does several at a time.
bool AllWhite(const QRgb* row, int width) {
  QRgb all = kWhite;
  for (int x = 0; x < width; ++x) all &= row[x];
  return all == kWhite;
}

// Black drawn on white leaves every colour channel as dark as the pixel or darker.
bool Darker(QRgb pixel, int faintest) {
  return qRed(pixel) < faintest || qGreen(pixel) < faintest || qBlue(pixel) < faintest;
}

// The first pixel of the row darker than `faintest`; `width` when none is.
int FirstInk(const QRgb* row, int width, int faintest) {
  if (AllWhite(row, width)) return width;
  for (int x = 0; x < width; ++x)
    if (row[x] != kWhite && Darker(row[x], faintest)) return x;
  return width;
}

// The last pixel of the row darker than `faintest`, given the first.
int LastInk(const QRgb* row, int first, int width, int faintest) {
  for (int x = width - 1; x > first; --x)
    if (row[x] != kWhite && Darker(row[x], faintest)) return x;
  return first;
}

// Texts measured lately, by font, room size, flags and text; forgotten all at once
// when they hold more characters than a few screens of text.
class InkMemory {
 public:
  std::optional<QRect> Find(const QString& key) const {
    const auto known = measured_.constFind(key);
    if (known == measured_.cend()) return std::nullopt;
    return *known;
  }
  void Keep(const QString& key, const QRect& ink) {
    if (characters_ + key.size() > kMostCharacters) measured_.clear(), characters_ = 0;
    measured_.insert(key, ink);
    characters_ += key.size();
  }

 private:
  static constexpr qsizetype kMostCharacters = 1 << 20;
  QHash<QString, QRect> measured_;
  qsizetype characters_ = 0;
};

}  // namespace

QString TextHead(const QString& text, qsizetype length) {
  if (length >= text.size()) return text;
  if (length > 0 && text[length - 1].isHighSurrogate()) ++length;
  return text.left(length);
}

QRect InkIn(const QFont& font, const QString& text, const QRect& room, int flags, int faintest) {
  static InkMemory memory;
  const QString key = QString("%1\n%2x%3\n%4 %5\n%6")
                          .arg(font.key())
                          .arg(room.width())
                          .arg(room.height())
                          .arg(flags)
                          .arg(faintest)
                          .arg(text);
  if (const auto known = memory.Find(key)) return known->translated(room.topLeft());
  // Room around the room for ink that stands out of it: a glyph stands out of its line
  // by less than a line.
  const int margin = QFontMetrics(font).height();
  // In the painter's own format, which it draws text into fastest (into grey it
  // blends each pixel through that format and back).
  QImage image(std::max(0, room.width()) + 2 * margin, std::max(0, room.height()) + 2 * margin,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(margin, margin, room.width(), room.height()), flags | Qt::TextDontClip, text);
  }
  const int width = image.width();
  int left = width, right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const int first = FirstInk(row, width, faintest);
    if (first == width) continue;
    left = std::min(left, first), right = std::max(right, LastInk(row, first, width, faintest));
    top = std::min(top, y), bottom = y;
  }
  const QRect ink =
      right < 0 ? QRect() : QRect(QPoint(left - margin, top - margin), QPoint(right - margin, bottom - margin));
  memory.Keep(key, ink);
  return ink.translated(room.topLeft());
}

int AdvanceUpTo(const QFontMetrics& metrics, const QString& text, int limit) {
  for (qsizetype part = kFirstTextPart; part < text.size(); part *= 4)
    if (const int advance = metrics.horizontalAdvance(TextHead(text, part)); advance > limit) return advance;
  return metrics.horizontalAdvance(text);
}

}  // namespace fw
