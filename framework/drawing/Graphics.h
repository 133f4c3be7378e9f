#pragma once
// framework/drawing: what is drawn. Pictures and the graphics port that paints
// them, fonts by the names the windows give, and the text fitter that finds the
// size at which a text fits its room (TextFit.h, its measuring in TextMeasure.h).
// It uses Qt's painting and framework/base only.

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

namespace fw {

class Picture;
using PicturePtr = std::shared_ptr<Picture>;

// The drawing context of one picture. Shapes, lines and pixels are written pixel exact in the
// opaque fore colour, without antialiasing; the pen is a PenWidth x PenHeight rectangle that
// stays inside the bounds of outlined shapes and hangs to the right of and below each point of
// a line. Pictures are drawn through their mask; text is antialiased.
class Graphics {
 public:
  explicit Graphics(Picture& picture);
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  QColor ForeColor = Qt::black;
  int PenWidth = 1;
  int PenHeight = 1;
  QString TextFont = QStringLiteral("System");
  double TextSize = 0;  // pixels; 0 is the default size
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;

  int Width() const;
  int Height() const;

  void FillRect(int x, int y, int w, int h);
  void DrawRect(int x, int y, int w, int h);
  void FillOval(int x, int y, int w, int h);
  void DrawOval(int x, int y, int w, int h);
  void FillRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight);
  void DrawLine(int x1, int y1, int x2, int y2);

  // Draws the picture as composed (mask and transparency honoured); no picture draws nothing.
  void DrawPicture(const PicturePtr& picture, int x, int y);
  // Draws the source rectangle of the picture scaled into the destination rectangle.
  void DrawPicture(const PicturePtr& picture, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh);

  void DrawString(const QString& text, int x, int baselineY);
  int StringWidth(const QString& text) const;
  int TextHeight() const;
  int TextAscent() const;
  // The font that DrawString uses and StringWidth measures.
  QFont Font() const;

  void SetPixel(int x, int y, const QColor& color);
  // The colour at a pixel; an invalid colour outside the picture.
  QColor Pixel(int x, int y) const;

 private:
  // Writes the fore colour into the part of the rectangle that lies on the picture.
  void Fill(int x, int y, int w, int h);

  Picture& picture_;
};

}  // namespace fw
