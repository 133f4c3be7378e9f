/*
 * Formats stored player text into the pieces that statistic lines are built from; each function
 * works on strings alone and keeps no state.
 */
#include "tallovar/consoles/core/StatisticLines.h"

#include "common/Schema.h"
#include "framework/base/Text.h"

namespace statistic_lines {

QString Counted(int count, const QString& singular, const QString& plural) {
  return QString::number(count) + " " + (count == 1 ? singular : plural);
}

QString Height(const QString& stored) {
  bool number = stored.trimmed().isEmpty();  // none stored counts as none
  const double inches = number ? 0 : stored.trimmed().toDouble(&number);
  if (!number) return stored;
  // 74 inches gives feet 6 and 74 - 72 = 2, so "6'2"; an empty height gives "0'0".
  const int feet = fw::ToInt32(inches / 12);
  return QString::number(feet) + "'" + QString::number(fw::ToInt32(inches - 12 * feet));
}

QString YearWithPoint(const QString& year) { return year.endsWith('.') ? year : year + "."; }

QStringList BioColumns() {
  namespace c = common::column;
  return {c::Height, c::Weight, c::Year, c::City, c::State, c::School};
}

Bio BioOf(const QStringList& row) {
  // Columns missing from a short row read as empty, so BioLine drops their pieces.
  const auto at = [&row](int i) { return i < row.size() ? row[i] : QString(); };
  return {at(0), at(1), at(2), at(3), at(4), at(5)};
}

QString BioLine(const Bio& bio) {
  QString text = Height(bio.height) + " " + QString::number(fw::ToInt32(fw::Val(bio.weight)));
  if (!bio.year.isEmpty()) text += " " + YearWithPoint(bio.year) + " |";
  if (!bio.city.isEmpty()) text += " " + bio.city;
  if (!bio.state.isEmpty()) text += ", " + bio.state;
  if (!bio.school.isEmpty()) text += " (" + bio.school + ")";
  return text;
}

QString BarText(const QString& lead, const QString& player, const QString& team, const QString& figure) {
  // The lead brings its space only when present, so an empty lead leaves no leading blank.
  return (lead.isEmpty() ? "" : lead + " ") + player + " (" + team + "): " + figure;
}

}  // namespace statistic_lines
