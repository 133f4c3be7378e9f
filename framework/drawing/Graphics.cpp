/*
 * Draws into the QImage of one Picture. Rectangles, ovals, rounded rectangles and lines all end in
 * Fill, which clips a rectangle to the image and writes the opaque fore colour straight into its
 * 32-bit scanlines. The ovals are built row by row from OvalSpan. Pictures and text go through a
 * QPainter on the same image, and text uses the font that MakeFont builds from the text fields.
 * The pen fields set how thick outlines and lines are drawn.
 */
#include "framework/drawing/Graphics.h"

#include "framework/drawing/Fonts.h"
#include "framework/drawing/Picture.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace fw {

namespace {

// The columns of one row of an oval of w x h, counted from its left: a pixel belongs to the
// oval when its centre lies inside. Empty when first > last.
struct Span {
  int first;
  int last;
};

// Each row is tested at its vertical centre, and the half width of the ellipse there gives the
// first and last columns whose centres lie inside. For w=h=4, row 0 has dy=-0.75 and half≈1.32,
// which gives columns 1..2; row 1 has half≈1.94, which gives columns 0..3.
Span OvalSpan(int w, int h, int row) {
  const double rx = w / 2.0;
  const double ry = h / 2.0;
  const double dy = (row + 0.5 - ry) / ry;
  const double half = rx * std::sqrt(std::max(0.0, 1.0 - dy * dy));
  return {static_cast<int>(std::ceil(rx - half - 0.5)), static_cast<int>(std::floor(rx + half - 0.5))};
}

}  // namespace

Graphics::Graphics(Picture& picture) : picture_(picture) {}

int Graphics::Width() const { return picture_.Width(); }

int Graphics::Height() const { return picture_.Height(); }

// The rectangle is clipped to the image first, so negative or oversized coordinates are allowed.
// An empty vertical range simply runs no rows. Writing QRgb directly assumes a 32-bit format,
// which Picture keeps.
void Graphics::Fill(int x, int y, int w, int h) {
  QImage& image = picture_.Image();
  const int left = std::max(x, 0);
  const int right = std::min(x + w, image.width());
  const int top = std::max(y, 0);
  const int bottom = std::min(y + h, image.height());
  if (left >= right) return;
  const QRgb color = ForeColor.rgb();
  for (int row = top; row < bottom; ++row) {
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
    std::fill(pixels + left, pixels + right, color);
  }
}

void Graphics::FillRect(int x, int y, int w, int h) {
  if (w > 0 && h > 0) Fill(x, y, w, h);
}

void Graphics::DrawRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  // Four bands inside the bounds: top and bottom across the full width, the sides between.
  const int topHeight = std::min(PenHeight, h);
  // If the pen is taller than half the height, the bottom band starts at the pen height and the
  // top band covers the rest. For h=3 and pen 2, rows 0-1 are top, row 2 is bottom, and no side
  // rows are left.
  const int bottomTop = std::max(PenHeight, h - PenHeight);
  const int sideHeight = bottomTop - topHeight;
  // With w=10 and pen 2, the right band covers columns 8-9 and the left band columns 0-1, both
  // over rows 2-7 when h=10.
  const int rightLeft = std::max(PenWidth, w - PenWidth);
  Fill(x, y, w, topHeight);
  Fill(x, y + bottomTop, w, h - bottomTop);
  Fill(x, y + topHeight, std::min(PenWidth, w), sideHeight);
  Fill(x + rightLeft, y + topHeight, w - rightLeft, sideHeight);
}

void Graphics::FillOval(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  for (int row = 0; row < h; ++row) {
    const Span span = OvalSpan(w, h, row);
    // An empty span passes a width of 0 or less, which Fill ignores.
    Fill(x + span.first, y + row, span.last - span.first + 1, 1);
  }
}

// Each row fills the outer span minus the inner oval's span. The inner oval is shifted by the pen,
// so its columns are offset by PenWidth and its rows by PenHeight.
void Graphics::DrawOval(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  // The ring between the oval and the oval inset by the pen on every side.
  const int innerWidth = w - 2 * PenWidth;
  const int innerHeight = h - 2 * PenHeight;
  const bool hasInner = innerWidth > 0 && innerHeight > 0;
  for (int row = 0; row < h; ++row) {
    const Span outer = OvalSpan(w, h, row);
    const bool innerRow = hasInner && row >= PenHeight && row < h - PenHeight;
    const Span inner = innerRow ? OvalSpan(innerWidth, innerHeight, row - PenHeight) : Span{1, 0};
    // These are rows above or below the inner oval, or rows where it has no pixels, so the whole
    // outer span is drawn.
    if (inner.first > inner.last) {
      Fill(x + outer.first, y + row, outer.last - outer.first + 1, 1);
      continue;
    }
    // The left band runs from the outer edge up to the inner oval's first column, measured in
    // outer coordinates. The right band runs from just past the inner oval's last column to the
    // outer edge.
    Fill(x + outer.first, y + row, PenWidth + inner.first - outer.first, 1);
    Fill(x + PenWidth + inner.last + 1, y + row, outer.last - (PenWidth + inner.last), 1);
  }
}

void Graphics::FillRoundRect(int x, int y, int w, int h, int ovalWidth, int ovalHeight) {
  if (w <= 0 || h <= 0) return;
  // The corners are the quarters of an oval of the corner size; rows between them are full.
  const int cornerWidth = std::clamp(ovalWidth, 0, w);
  const int cornerHeight = std::clamp(ovalHeight, 0, h);
  const bool rounded = cornerWidth > 0 && cornerHeight > 0;
  for (int row = 0; row < h; ++row) {
    int inset = 0;
    // The top half-corner rows take the top rows of the corner oval. The bottom rows take that
    // oval's bottom rows by shifting the row so the oval's last row meets h-1. The same inset is
    // trimmed from both sides.
    if (rounded && row < cornerHeight / 2)
      inset = OvalSpan(cornerWidth, cornerHeight, row).first;
    else if (rounded && row >= h - cornerHeight / 2)
      inset = OvalSpan(cornerWidth, cornerHeight, row - (h - cornerHeight)).first;
    Fill(x + inset, y + row, w - 2 * inset, 1);
  }
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  // Bresenham's walk, both ends included, stamping the pen at every point.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  // For (0,0) to (3,1), dx=3, dy=-1 and error starts at 2. The walk stamps (0,0), (1,0), (2,1) and
  // (3,1).
  int error = dx + dy;
  for (int x = x1, y = y1;;) {
    Fill(x, y, PenWidth, PenHeight);
    if (x == x2 && y == y2) break;
    const int twice = 2 * error;
    // Both tests may pass in one step, which makes a diagonal move.
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

void Graphics::DrawPicture(const PicturePtr& picture, int x, int y) {
  if (!picture) return;
  QPainter painter(&picture_.Image());
  // The composed image carries the mask and the white transparency as alpha, so the painter blends
  // it over the picture.
  painter.drawImage(x, y, picture->Composed());
}

void Graphics::DrawPicture(const PicturePtr& picture, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
  if (!picture || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  // Without smooth transformation the scaling picks the nearest source pixel.
  QPainter painter(&picture_.Image());
  painter.drawImage(QRectF(dx, dy, dw, dh), picture->Composed(), QRectF(sx, sy, sw, sh));
}

// The font is built again on every call, so a change to any text field applies at the next draw or
// measure.
QFont Graphics::Font() const { return MakeFont(TextFont, TextSize, Bold, Italic, Underline); }

void Graphics::DrawString(const QString& text, int x, int baselineY) {
  QPainter painter(&picture_.Image());
  painter.setFont(Font());
  painter.setPen(ForeColor);
  painter.drawText(QPoint(x, baselineY), text);
}

int Graphics::StringWidth(const QString& text) const {
  // Measuring against the image as paint device uses the image's resolution, the same one
  // DrawString paints with.
  return QFontMetrics(Font(), &picture_.Image()).horizontalAdvance(text);
}

int Graphics::TextHeight() const { return QFontMetrics(Font(), &picture_.Image()).height(); }

int Graphics::TextAscent() const { return QFontMetrics(Font(), &picture_.Image()).ascent(); }

void Graphics::SetPixel(int x, int y, const QColor& color) {
  QImage& image = picture_.Image();
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
  // Coordinates outside the image are ignored. The colour's alpha is dropped because rgb() is
  // opaque.
  reinterpret_cast<QRgb*>(image.scanLine(y))[x] = color.rgb();
}

QColor Graphics::Pixel(int x, int y) const {
  // std::as_const picks the const overload, since a reference member stays non-const inside a
  // const method.
  const QImage& image = std::as_const(picture_).Image();
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return {};
  return QColor::fromRgb(image.pixel(x, y));
}

}  // namespace fw
