#include "framework/drawing/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>

namespace fw {

namespace {

constexpr int kDefaultPixelSize = 12;
const QString kOnAirFamily = QStringLiteral("Bank Gothic");
// A face whose digit one carries a flag, so that "1ST" never reads "IST"; widened
// to the broad capitals of the face it stands in for.
const QString kOnAirSubstitute = QStringLiteral("Play");
constexpr int kSubstituteStretch = 110;

bool IsInstalled(const QString& family) { return QFontDatabase::families().contains(family, Qt::CaseInsensitive); }

// The fonts installed do not change while the program runs: each is looked for once,
// not at every size a text is fitted at.
bool OnAirFaceInstalled() {
  static const bool installed = IsInstalled(kOnAirFamily);
  return installed;
}
bool SubstituteInstalled() {
  static const bool installed = IsInstalled(kOnAirSubstitute);
  return installed;
}

// The family is the on-air face and a substitute stands in for it.
bool StandsIn(const QString& family) {
  return family.compare(kOnAirFamily, Qt::CaseInsensitive) == 0 && !OnAirFaceInstalled();
}

}  // namespace

QString ResolveFamily(const QString& family) {
  if (family.isEmpty() || family.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0)
    return QGuiApplication::font().family();
  if (!StandsIn(family)) return family;
  if (SubstituteInstalled()) return kOnAirSubstitute;
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont MakeFont(const QString& family, double pixelSize, bool bold, bool italic, bool underline) {
  QFont font(ResolveFamily(family));
  // Sizes are truncated like every real-to-integer conversion, but never below 1 px.
  font.setPixelSize(pixelSize > 0 ? std::max(1, static_cast<int>(pixelSize)) : kDefaultPixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  // The on-air face has capitals only: its lower-case letters are small capitals.
  if (StandsIn(family)) {
    font.setCapitalization(QFont::SmallCaps);
    if (SubstituteInstalled()) font.setStretch(kSubstituteStretch);
  }
  return font;
}

}  // namespace fw
