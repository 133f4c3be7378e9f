#include "tallovar/consoles/core/StatisticLines.h"

namespace statistic_lines {

QString Counted(int count, const QString& singular, const QString& plural) {
  return QString::number(count) + " " + (count == 1 ? singular : plural);
}

QString BarText(const QString& lead, const QString& previewLine, const QString& team) {
  const qsizetype colon = previewLine.indexOf(':');
  const QString name = colon < 0 ? previewLine : previewLine.left(colon);
  const QString value = colon < 0 ? QString() : previewLine.mid(colon + 1);
  return (lead.isEmpty() ? "" : lead + " ") + name + " (" + team + "):" + value;
}

}  // namespace statistic_lines
