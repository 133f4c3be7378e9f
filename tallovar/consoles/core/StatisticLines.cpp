#include "tallovar/consoles/core/StatisticLines.h"

#include "framework/Text.h"

namespace statistic_lines {

QString Counted(int count, const QString& singular, const QString& plural) {
  return QString::number(count) + " " + (count == 1 ? singular : plural);
}

QString Height(const QString& stored) {
  bool number = stored.trimmed().isEmpty();  // none stored counts as none
  const double inches = number ? 0 : stored.trimmed().toDouble(&number);
  if (!number) return stored;
  const int feet = fw::ToInt32(inches / 12);
  return QString::number(feet) + "'" + QString::number(fw::ToInt32(inches - 12 * feet));
}

QString YearWithPoint(const QString& year) { return year.endsWith('.') ? year : year + "."; }

QString BarText(const QString& lead, const QString& player, const QString& team, const QString& figure) {
  return (lead.isEmpty() ? "" : lead + " ") + player + " (" + team + "): " + figure;
}

}  // namespace statistic_lines
