#pragma once
// The texts a control shows, each as Qt lays it out: in which font, where (its
// room), how (alignment, mnemonics), where the control clips it, and how much of it
// the room must hold. TextRoom.h checks each against its room.
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QTabBar;
class QWidget;

namespace fw {
class Control;
}

namespace ui::shown {

// Where the text puts ink, as the operator reads it: a pixel less than an eighth dark
// carries none of a glyph's shape, so the faint edge of a "T" that stands a pixel out
// of its line is no cut.
QRect Ink(const QFont& font, const QString& text, const QRect& room, int flags);

// How much of a text its room must hold.
enum class Whole {
  Ink,      // its ink, inside the control's clip
  Advance,  // its whole width, and its ink top to bottom (a list cell's)
  Height,   // its ink top to bottom: the text scrolls sideways (an entry field's)
};

// A text as a control shows it: where it is laid out, and how.
struct Line {
  QString what;  // the control and, for rows, which row
  QString text;  // as handed to Qt (a caption's "&&" is one "&")
  QFont font;
  QRect room;  // widget coordinates
  int flags = 0;
  // Where the control clips it; null: the control's own edges.
  QRect clip = {};
  Whole whole = Whole::Ink;
  QRect ink() const { return Ink(font, text, room, flags); }
};

// A text as a finding quotes it: a long one by its first hundred characters.
QString Quoted(const QString& text);
// Page and tab panels hold a tab bar, shown or not, and their pages.
QTabBar* TabsOf(const QWidget* widget);
// The texts a control shows; a finding that is no text (a scroll bar, a text shown
// shortened without its whole as tool tip) goes straight to found. A horizontal scroll
// bar is no finding on a list named as scrolling sideways.
std::vector<Line> LinesOf(const fw::Control& control, QStringList& found, const QStringList& sideways);

}  // namespace ui::shown
