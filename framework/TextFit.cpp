/*
 * Fits text into a control's room by drawing it and finding where the ink falls. InkIn paints the
 * text black on a white grayscale image with a wide margin, scans each row for its first and last
 * dark pixel, and caches the box it finds. FitText measures again at each pixel size, shifting the
 * text in where only its place is wrong and otherwise stepping the size down. FontFitter refits
 * its widget on a resize or a new font, wrapping a caption first where asked.
 */
#include "framework/TextFit.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace fw {

namespace {

// A new text is measured at every change of a running clock, in an image that is
// mostly white ground: white is passed over eight pixels at a time.
constexpr uint64_t kWhiteEight = ~uint64_t(0);

// The first pixel of the row darker than `faintest`; `width` when none is.
int FirstInk(const uchar* row, int width, int faintest) {
  // The eight-at-a-time pass stops at the first group that holds a non-white pixel; the byte loop
  // then finds that pixel, or scans the tail shorter than eight.
  int x = 0;
  for (uint64_t eight; x + 8 <= width; x += 8) {
    std::memcpy(&eight, row + x, 8);
    if (eight != kWhiteEight) break;
  }
  for (; x < width; ++x)
    if (row[x] < faintest) return x;
  return width;
}

// The last pixel of the row darker than `faintest`, given the first.
int LastInk(const uchar* row, int first, int width, int faintest) {
  int end = width;
  // Groups are read from the end only while they lie wholly after `first`: width 20 and first 3
  // read bytes 12-19, then 4-11; if both are white, end is 4 and `first` is the answer.
  for (uint64_t eight; end - 8 > first; end -= 8) {
    std::memcpy(&eight, row + end - 8, 8);
    if (eight != kWhiteEight) break;
  }
  for (int x = end - 1; x > first; --x)
    if (row[x] < faintest) return x;
  return first;
}

}  // namespace

QRect InkIn(const QFont& font, const QString& text, const QRect& room, int flags, int faintest) {
  static QHash<QString, QRect> measured;
  const QString key =
      QString("%1\n%2x%3\n%4 %5\n%6").arg(font.key()).arg(room.width()).arg(room.height()).arg(flags).arg(faintest).arg(text);
  // The key holds the room's size but not its place, so a cached box is relative to the room and
  // moved onto it on return.
  if (auto known = measured.constFind(key); known != measured.cend()) return known->translated(room.topLeft());
  // Room around the room for ink that stands out of it.
  const QFontMetrics metrics(font);
  // Three lines plus the text's own width, so ink that stands out of the room, even by the whole
  // text, still lands in the image.
  const int margin = 3 * metrics.height() + metrics.size(flags, text).width();
  QImage image(room.width() + 2 * margin, room.height() + 2 * margin, QImage::Format_Grayscale8);
  image.fill(255);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // TextDontClip lets ink past the room reach the margin, where the scan sees it.
    painter.drawText(QRect(margin, margin, room.width(), room.height()), flags | Qt::TextDontClip, text);
  }
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    const int first = FirstInk(row, image.width(), faintest);
    if (first == image.width()) continue;
    left = std::min(left, first), right = std::max(right, LastInk(row, first, image.width(), faintest));
    top = std::min(top, y), bottom = y;
  }
  const QRect ink = right < 0 ? QRect() : QRect(QPoint(left - margin, top - margin), QPoint(right - margin, bottom - margin));
  // Dropped whole past 4000 entries, which bounds the cache without tracking use.
  if (measured.size() > 4000) measured.clear();
  measured.insert(key, ink);
  return ink.translated(room.topLeft());
}

TextFit FitText(QFont font, const QString& text, const QRect& room, int flags, int inset, Moving moving) {
  // Blank text, or insets that leave no row free, keep the font with no shift.
  if (text.trimmed().isEmpty() || room.height() <= 2 * inset) return {font, {}};
  const QRect free = room.adjusted(0, inset, 0, -inset);
  for (;;) {
    const QRect ink = InkIn(font, text, room, flags);
    if (free.contains(ink)) return {font, {}};
    if (moving == Moving::Allowed && ink.width() <= free.width() && ink.height() <= free.height()) {
      // Whole at this size: move it in by what stands out.
      const int dx = ink.left() < free.left() ? free.left() - ink.left() : std::min(0, free.right() - ink.right());
      const int dy = ink.top() < free.top() ? free.top() - ink.top() : std::min(0, free.bottom() - ink.bottom());
      return {font, {dx, dy}};
    }
    // One pixel is the floor, returned even if the text still overflows.
    if (font.pixelSize() <= 1) return {font, {}};
    font.setPixelSize(font.pixelSize() - 1);
  }
}

QString WrapToRoom(const QFont& font, const QString& text, const QRect& room, int flags) {
  const QFontMetrics metrics(font);
  if (metrics.size(flags, text).width() <= room.width()) return text;
  QStringList lines;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    if (!lines.isEmpty() && metrics.size(flags, lines.back() + ' ' + word).width() <= room.width())
      lines.back() += ' ' + word;
    else
      lines << word;
  }
  // One line (a single long word) or more lines than the height holds leaves the text unbroken.
  if (lines.size() < 2 || lines.size() * metrics.lineSpacing() > room.height()) return text;
  return lines.join('\n');
}

QRect LineEditRoom(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
  constexpr int kHorizontalMargin = 2;  // the field's own, on each side
  return contents.marginsRemoved(edit.textMargins()).adjusted(kHorizontalMargin, 0, -kHorizontalMargin, 0);
}

FontFitter::FontFitter(QWidget* widget, Text text)
    : QObject(widget), widget_(widget), text_(std::move(text)), design_(widget->font()) {
  widget->installEventFilter(this);
}

void FontFitter::Refit() {
  // setFont below sends the widget a FontChange and the callbacks may resize it; the flag keeps
  // those from refitting again or taking the fitted font as the design.
  if (fitting_) return;
  fitting_ = true;
  const QRect room = text_.room();
  QString shown = text_.text();
  if (text_.showLines) {
    shown = WrapToRoom(design_, shown, room, text_.flags);
    text_.showLines(shown);
  }
  QFont font = design_;
  if (text_.scrolls) {
    // The field keeps a pixel for its cursor after the text.
    while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(shown) + 1 > room.width())
      font.setPixelSize(font.pixelSize() - 1);
  } else {
    font = FitText(design_, shown, room, text_.flags, 0, Moving::Not).font;
  }
  widget_->setFont(font);
  fitting_ = false;
}

bool FontFitter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_ && !fitting_) {
    if (event->type() == QEvent::FontChange) {
      // Only a font set from outside gets here, because the flag is up while a fitted font is set.
      design_ = widget_->font();
      Refit();
    } else if (event->type() == QEvent::Resize) {
      Refit();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace fw
