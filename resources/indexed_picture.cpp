#include "resources/indexed_picture.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace art {
namespace {

const QRgb white = qRgb(255, 255, 255);
constexpr int colourEntries = 255;  // one more is kept for white

struct Shade {
  QRgb colour;
  int count;
};

int channel(QRgb colour, int which) { return which == 0 ? qRed(colour) : which == 1 ? qGreen(colour) : qBlue(colour); }

// A box of the median cut: the distinct colours it holds.
struct ColourBox {
  std::vector<Shade> shades;

  // The channel with the widest spread, and that spread.
  std::pair<int, int> widest() const {
    std::pair<int, int> best{0, -1};
    for (int which = 0; which < 3; ++which) {
      const auto [low, high] = std::minmax_element(shades.begin(), shades.end(), [&](const Shade& a, const Shade& b) {
        return channel(a.colour, which) < channel(b.colour, which);
      });
      const int spread = channel(high->colour, which) - channel(low->colour, which);
      if (spread > best.second) best = {which, spread};
    }
    return best;
  }

  // Splits at the pixel-weighted median of the widest channel; this box keeps the lower half.
  ColourBox split() {
    const int which = widest().first;
    std::sort(shades.begin(), shades.end(),
              [&](const Shade& a, const Shade& b) { return channel(a.colour, which) < channel(b.colour, which); });
    long total = 0;
    for (const Shade& shade : shades) total += shade.count;
    // The lower half ends at cut; the upper half keeps at least one colour.
    size_t cut = 0;
    long seen = shades[0].count;
    while (cut + 2 < shades.size() && seen < total / 2) seen += shades[++cut].count;
    ColourBox upper{{shades.begin() + long(cut) + 1, shades.end()}};
    shades.resize(cut + 1);
    return upper;
  }

  // Truncated mean: it reaches 255 in a channel only if every colour does, so never pure white.
  QRgb average() const {
    std::array<long, 3> sums{};
    long total = 0;
    for (const Shade& shade : shades) {
      for (int which = 0; which < 3; ++which) sums[which] += long(channel(shade.colour, which)) * shade.count;
      total += shade.count;
    }
    return qRgb(int(sums[0] / total), int(sums[1] / total), int(sums[2] / total));
  }
};

std::vector<ColourBox> medianCut(const QHash<QRgb, int>& counts) {
  ColourBox all;
  for (auto it = counts.begin(); it != counts.end(); ++it) all.shades.push_back({it.key(), it.value()});
  std::vector<ColourBox> boxes;
  if (!all.shades.empty()) boxes.push_back(std::move(all));
  while (!boxes.empty() && int(boxes.size()) < colourEntries) {
    auto widest = std::max_element(boxes.begin(), boxes.end(), [](const ColourBox& a, const ColourBox& b) {
      return a.widest().second < b.widest().second;
    });
    if (widest->widest().second == 0) break;  // every box holds a single colour
    ColourBox upper = widest->split();
    boxes.push_back(std::move(upper));
  }
  return boxes;
}

}  // namespace

QImage toIndexed(const QImage& picture) {
  const QImage source = picture.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, int> counts;
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      if (const QRgb colour = source.pixel(x, y) | 0xff000000; colour != white) ++counts[colour];

  QList<QRgb> palette{white};
  QHash<QRgb, int> entryOf{{white, 0}};
  for (const ColourBox& box : medianCut(counts)) {
    for (const Shade& shade : box.shades) entryOf.insert(shade.colour, int(palette.size()));
    palette.append(box.average());
  }

  QImage indexed(source.size(), QImage::Format_Indexed8);
  indexed.setColorTable(palette);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      indexed.setPixel(x, y, uint(entryOf.value(source.pixel(x, y) | 0xff000000)));
  return indexed;
}

}  // namespace art
