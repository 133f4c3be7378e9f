#include "framework/drawing/TextFit.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <optional>

namespace fw {

namespace {

std::atomic<int> textsFitted{0};

// The lines a room holds the ink of at this font: the ink of n lines spans at least
// n - 1 line steps.
int LinesHeld(const QFontMetrics& metrics, const QRect& room) {
  return std::max(1, (room.height() - 1) / std::max(1, metrics.lineSpacing()) + 1);
}

// Whether the text may lie whole in the room at this font by the font's metrics: no
// line wider than the room, and no more lines than the room holds. The ink decides
// the rest (see Settle).
bool MayFit(const QFont& font, const QString& text, const QRect& room, int flags) {
  const QFontMetrics metrics(font);
  if (!(flags & Qt::TextWordWrap)) {
    const QStringList lines = text.split('\n');
    if (lines.size() > LinesHeld(metrics, room)) return false;
    return std::all_of(lines.cbegin(), lines.cend(),
                       [&](const QString& line) { return AdvanceUpTo(metrics, line, room.width()) <= room.width(); });
  }
  // Broken where Qt breaks it: a part of the text that is already too wide or too
  // tall tells that the whole is.
  for (qsizetype part = kFirstTextPart;; part *= 4) {
    const bool whole = part >= text.size();
    const QRect used = metrics.boundingRect(room, flags, TextHead(text, part));
    const int lines = 1 + std::max(0, used.height() - metrics.height() + metrics.lineSpacing() / 2) /
                              std::max(1, metrics.lineSpacing());
    if (used.width() > room.width() || lines > LinesHeld(metrics, room)) return false;
    if (whole) return true;
  }
}

// The largest size from `smallest` to the font's own at which the text may fit by the
// metrics (found by halving: a text that fits at a size fits at every smaller one);
// 0 when it does not at the smallest.
int LargestSize(QFont font, const QString& text, const QRect& room, int flags, int smallest) {
  const auto fits = [&](int size) {
    font.setPixelSize(size);
    return MayFit(font, text, room, flags);
  };
  int largest = font.pixelSize();
  if (fits(largest)) return largest;
  if (largest <= smallest || !fits(smallest)) return 0;
  int known = smallest;
  --largest;
  while (known < largest) {
    const int middle = (known + largest + 1) / 2;
    if (fits(middle))
      known = middle;
    else
      largest = middle - 1;
  }
  return known;
}

// The text drawn at this font, if its ink lies inside `free` (moved in by what
// stands out, where moving is allowed).
std::optional<TextFit> Settle(const QFont& font, const QString& text, const QRect& room, int flags, const QRect& free,
                              Moving moving) {
  const QRect ink = InkIn(font, text, room, flags);
  if (ink.isNull() || free.contains(ink)) return TextFit{font, {}, text};
  if (moving == Moving::Not || ink.width() > free.width() || ink.height() > free.height()) return std::nullopt;
  const int dx = ink.left() < free.left() ? free.left() - ink.left() : std::min(0, free.right() - ink.right());
  const int dy = ink.top() < free.top() ? free.top() - ink.top() : std::min(0, free.bottom() - ink.bottom());
  return TextFit{font, {dx, dy}, text};
}

// The text at the largest size from `smallest` to the font's own at which it settles.
// Below the size the metrics allow, each size costs an image of the room: the ink
// decides only where a glyph stands out of its line.
std::optional<TextFit> Largest(QFont font, const QString& text, const QRect& room, int flags, const QRect& free,
                               const FitRules& rules) {
  for (int size = LargestSize(font, text, room, flags, rules.smallest); size >= rules.smallest && size > 0; --size) {
    font.setPixelSize(size);
    if (auto fit = Settle(font, text, room, flags, free, rules.moving)) return fit;
  }
  return std::nullopt;
}

// The text broken at blanks into lines no wider than the room, as many as the room
// holds a line's full height of; none when a word is wider or more lines are needed.
QString BreakAtBlanks(const QFont& font, const QString& text, const QRect& room) {
  const QFontMetrics metrics(font);
  const int most = room.height() / std::max(1, metrics.lineSpacing());
  QStringList lines;
  qsizetype from = 0;
  while (from < text.size() && lines.size() <= most) {
    const qsizetype blank = text.indexOf(' ', from);
    const QString word = text.mid(from, blank < 0 ? -1 : blank - from);
    from = blank < 0 ? text.size() : blank + 1;
    if (word.isEmpty()) continue;
    if (!lines.isEmpty() && AdvanceUpTo(metrics, lines.back() + ' ' + word, room.width()) <= room.width())
      lines.back() += ' ' + word;
    else if (AdvanceUpTo(metrics, word, room.width()) <= room.width())
      lines << word;
    else
      return {};
  }
  if (lines.size() < 2 || lines.size() > most || from < text.size()) return {};
  return lines.join('\n');
}

// The last `length` characters of the text, a surrogate pair kept whole.
QString Tail(const QString& text, qsizetype length) {
  if (length >= text.size()) return text;
  if (text[text.size() - length].isLowSurrogate()) ++length;
  return text.right(length);
}

// One line shortened with an ellipsis to the width, at its end or in its middle;
// only the parts of a long line that reach past the width from its ends are handed
// to Qt's elision.
QString ShortenLine(const QFontMetrics& metrics, const QString& line, int width, Qt::TextElideMode mode) {
  const bool middle = mode == Qt::ElideMiddle;
  qsizetype part = kFirstTextPart;
  const auto wider = [&](const QString& piece) { return metrics.horizontalAdvance(piece) > width; };
  while ((middle ? 2 * part : part) < line.size() &&
         !(wider(TextHead(line, part)) && (!middle || wider(Tail(line, part)))))
    part *= 4;
  const QString parts = !middle                  ? TextHead(line, part)
                        : 2 * part < line.size() ? TextHead(line, part) + Tail(line, part)
                                                 : line;
  return metrics.elidedText(parts, mode, width);
}

// The text broken as Qt breaks it into `most` lines of the width, the last shortened
// with an ellipsis: only as much of the text as fills them is laid out.
QString ShortenLines(const QFont& font, const QString& text, int width, int most) {
  for (qsizetype part = kFirstTextPart;; part *= 4) {
    // A line break of the text breaks a line of the layout too.
    const QString head = TextHead(text, part).replace('\n', QChar::LineSeparator);
    QTextLayout layout(head, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    qsizetype lastStart = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < most; line = layout.createLine()) {
      line.setLineWidth(width);
      lastStart = line.textStart();
      lines << head.mid(lastStart, line.textLength()).trimmed();
    }
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    if (more || head.size() == text.size()) {
      lines.back() = ShortenLine(QFontMetrics(font), text.mid(lastStart).replace('\n', ' '), width, Qt::ElideRight);
      return lines.join('\n');
    }
  }
}

// The text at the smallest size, shortened to what the room holds: in as many lines
// as the room may hold, then fewer; on one line, narrower by what a glyph still
// stands out of the room.
TextFit Shortened(QFont font, const QString& text, const QRect& room, int flags, const QRect& free,
                  const FitRules& rules) {
  font.setPixelSize(std::max(1, rules.smallest));
  const QFontMetrics metrics(font);
  const bool broken = (flags & Qt::TextWordWrap) || text.contains('\n');
  TextFit fit{font, {}, text};
  for (int lines = broken ? LinesHeld(metrics, room) : 1; lines > 1; --lines) {
    fit.shown = ShortenLines(font, text, room.width(), lines);
    if (auto settled = Settle(font, fit.shown, room, flags, free, rules.moving)) return *settled;
  }
  const QString line = QString(text).replace('\n', ' ');
  for (int width = room.width(), tries = 0; tries < 4 && width > 0; ++tries) {
    fit.shown = ShortenLine(metrics, line, width, rules.shortening);
    if (auto settled = Settle(font, fit.shown, room, flags, free, rules.moving)) return *settled;
    width -= std::max(1, InkIn(font, fit.shown, room, flags).width() - free.width());
  }
  return fit;
}

}  // namespace

TextFit FitText(const QFont& given, const QString& text, const QRect& room, int flags, const FitRules& rules) {
  ++textsFitted;
  if (text.trimmed().isEmpty() || room.width() <= 0 || room.height() <= 2 * rules.inset) return {given, {}, text};
  QFont font = given;
  if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());  // a font given in points
  const QRect free = rules.clip.isNull() ? room.adjusted(0, rules.inset, 0, -rules.inset) : rules.clip;
  FitRules fitting = rules;
  fitting.smallest = std::min(rules.smallest, font.pixelSize());
  if (rules.breaksAtBlanks) {
    if (MayFit(font, text, room, flags))
      if (auto fit = Settle(font, text, room, flags, free, rules.moving)) return *fit;
    if (const QString lines = BreakAtBlanks(font, text, room); !lines.isEmpty())
      if (auto fit = Settle(font, lines, room, flags, free, rules.moving)) return *fit;
  }
  if (auto fit = Largest(font, text, room, flags, free, fitting)) return *fit;
  return Shortened(font, text, room, flags, free, fitting);
}

FontFitter::FontFitter(QWidget* widget, Text text)
    : QObject(widget), widget_(widget), text_(std::move(text)), design_(widget->font()) {
  widget->installEventFilter(this);
}

void FontFitter::Refit() {
  if (fitting_) return;
  FitRules rules = text_.rules;
  rules.clip = text_.clip ? text_.clip() : widget_->rect();
  fit_ = FitText(design_, text_.text(), text_.room(), text_.flags, rules);
  if (!text_.group) return ShowAt(0);
  // The group is drawn at the smallest size any of its texts is fitted at.
  std::vector<FontFitter*> group = text_.group();
  group.push_back(this);
  int size = 0;
  for (const FontFitter* member : group)
    if (const int fitted = member->fit_.font.pixelSize(); fitted > 0)
      size = size == 0 ? fitted : std::min(size, fitted);
  for (FontFitter* member : group) member->ShowAt(size);
}

void FontFitter::ShowAt(int size) {
  shown_ = fit_;
  if (size > 0 && size < fit_.font.pixelSize()) shown_.font.setPixelSize(size);
  fitting_ = true;
  text_.show(shown_);
  fitting_ = false;
}

bool FontFitter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget_ && !fitting_) {
    if (event->type() == QEvent::FontChange) {
      design_ = widget_->font();
      Refit();
    } else if (event->type() == QEvent::Resize) {
      Refit();
    }
  }
  return QObject::eventFilter(watched, event);
}

bool ShowsWhole(const TextFit& fit, const QString& text) {
  return QString(fit.shown).replace('\n', ' ').simplified() == text.simplified();
}

FontFitter* FitterOf(const QWidget& widget) {
  for (QObject* child : widget.children())
    if (auto* fitter = dynamic_cast<FontFitter*>(child)) return fitter;
  return nullptr;
}

int testing::TextsFitted() { return textsFitted; }

}  // namespace fw
