#pragma once
// Fitting a text into the room a control gives it, so that no text of a window is cut
// and none is drawn below a legible size.
//
// What it costs follows the room, not the text: the font's metrics say at which size a
// text fits, measured only as far into the text as it takes to pass the room's width;
// the ink is drawn only for the text as it will show (which the room holds), in an image
// no larger than the room and a line's height around it (TextMeasure.h).
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "framework/drawing/TextMeasure.h"

class QWidget;

namespace fw {

// The smallest text size of the consoles' and Rostavel's controls: one pixel under
// the smallest size they are designed with (9 px), and the smallest at which the
// system's sans face still draws every letter apart (at 7 px "e", "c" and "o" run
// together and "i" and "l" lose their shapes). A window may set another (the on-air
// window, whose texts shrink as their own fitting says).
constexpr int kLegibleTextSize = 8;

// How a text is drawn in a room so that its ink lies inside.
struct TextFit {
  QFont font;
  QPoint shift;   // pixels right and down from where the flags put it
  QString shown;  // as drawn: the text, the text broken into lines, or shortened with an ellipsis
};

enum class Moving { Allowed, Not };
struct FitRules {
  int smallest = kLegibleTextSize;  // never drawn smaller (nor larger than its own size)
  int inset = 0;                    // rows kept free at the top and the bottom
  // Moved in where its ink would touch an edge (by the few pixels a glyph stands out
  // of its line); where it cannot be moved it is drawn smaller instead.
  Moving moving = Moving::Allowed;
  // A caption broken into lines at blanks where the room holds them, a line's full
  // height each, rather than drawn smaller.
  bool breaksAtBlanks = false;
  // Where the ink may lie; none: the room less the inset.
  QRect clip = {};
  // Where a line that fits at no size loses what the room cannot hold: at its end, or
  // in its middle where its end tells it from its siblings (the score buttons' "+1").
  Qt::TextElideMode shortening = Qt::ElideRight;
};

// The text at the largest size, not above the font's own nor below the smallest, at
// which it lies whole inside: on one line, or broken into lines where the rules or
// the flags (word wrap) say so. A text that is not whole at the smallest size is
// shortened there with an ellipsis, as much of it shown as the room holds.
TextFit FitText(const QFont& font, const QString& text, const QRect& room, int flags, const FitRules& rules = {});

// Whether the fit shows the whole text, on one line or broken into lines.
bool ShowsWhole(const TextFit& fit, const QString& text);

// Keeps a widget's text fitted to the room the widget gives it: the font the control
// sets is the design font, and the widget shows its text as FitText says, refitted
// when the text, the font or the size changes (not when it is shown: a hidden
// widget is fitted as it will show).
class FontFitter : public QObject {
 public:
  struct Text {
    std::function<QString()> text;  // what the widget shows, whole, as plain text
    std::function<QRect()> room;    // where, in the widget's coordinates
    int flags = 0;                  // how (alignment)
    FitRules rules;                 // but the clip:
    std::function<QRect()> clip = nullptr;     // where its ink may lie; none: the widget's rectangle
    std::function<void(const TextFit&)> show;  // shows the fitted text in the widget
    // The fitters whose texts are drawn at one size with this one (a group of
    // options): each at the smallest of their fitted sizes.
    std::function<std::vector<FontFitter*>()> group = nullptr;
  };
  FontFitter(QWidget* widget, Text text);
  void Refit();
  const TextFit& Shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the fit at that size where it is smaller than the fit's own; 0: at its own.
  void ShowAt(int size);

  QWidget* widget_;
  Text text_;
  QFont design_;
  TextFit fit_;    // at the size this text fits at by itself
  TextFit shown_;  // as shown: at its group's size
  bool fitting_ = false;
};

// How the framework fitted a widget's text (a caption, a pop-up list's face); none for
// a widget whose text it does not fit.
FontFitter* FitterOf(const QWidget& widget);

namespace testing {
// How many texts FitText has fitted so far, in the whole program.
int TextsFitted();
}  // namespace testing

}  // namespace fw
