#pragma once
// Fitting a text into the room a control gives it, so that no text of a window is cut.
#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace fw {

// Where a text drawn into the room with Qt's text flags (alignment, word wrap,
// mnemonics) puts ink, in the room's coordinates: every pixel darker than `faintest`
// (on a white ground) counts. Drawn, not taken from the font's bounds: those miss
// glyphs where small capitals and capitals mix.
QRect InkIn(const QFont& font, const QString& text, const QRect& room, int flags, int faintest = 255);

// How a text is drawn in a room so that its ink lies inside: moved where its ink would
// touch an edge (by the few pixels a glyph may stand out of its line), and drawn
// smaller where it is larger than the room. `inset` keeps that many rows free at the
// top and the bottom; where the text cannot be moved, it is drawn smaller instead.
struct TextFit {
  QFont font;
  QPoint shift;  // pixels right and down from where the flags put it
};
enum class Moving { Allowed, Not };
TextFit FitText(QFont font, const QString& text, const QRect& room, int flags, int inset = 0,
                Moving moving = Moving::Allowed);

// The text broken at blanks into lines no wider than the width where the room holds
// them (a caption that wraps); the text as it was when one line fits or more do not.
QString WrapToRoom(const QFont& font, const QString& text, const QRect& room, int flags);

// Where an entry field lays out its text, in the field's coordinates: its contents
// less its text margins and the small margin it keeps on each side.
QRect LineEditRoom(const QLineEdit& edit);

// Keeps a widget's text in a font fitted to the room the widget gives it: the font
// the control sets is the design font, and the widget shows its text at the largest
// size not above it at which the text fits, refitted when the text, the font or the
// size changes. A caption may be broken into lines where the room holds them.
class FontFitter : public QObject {
 public:
  struct Text {
    std::function<QString()> text;  // what the widget shows, on one line
    std::function<QRect()> room;    // where, in the widget's coordinates
    int flags = 0;                  // how (alignment, mnemonics)
    // A text that scrolls in its room (an entry field's) fits by its advance, not its ink.
    bool scrolls = false;
    // Shows a caption broken into lines; none: the text stays on one line.
    std::function<void(const QString&)> showLines = nullptr;
  };
  FontFitter(QWidget* widget, Text text);
  void Refit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  Text text_;
  QFont design_;
  bool fitting_ = false;
};

}  // namespace fw
