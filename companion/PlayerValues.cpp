/*
 * Checks and converts a player's texts field by field. QueuedPlayer and StoredValue both pass each
 * text through OneLineField, so a queued player and a stored one agree on line breaks and outer
 * blanks. ProblemWithPlayer walks the fields in order and stops at the first ProblemWithField
 * message. StoredTeamNames gives the list that StoredValue matches a team against.
 */
#include "companion/PlayerValues.h"

#include "common/DbAction.h"
#include "common/Schema.h"
#include "companion/PlayerFields.h"
#include "framework/base/Text.h"
#include "framework/controls/OneLine.h"

namespace rostavel {

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

namespace {

// Digits with at most one decimal point among or before them, such as 72, 4.5 or .5.
bool IsPlainNumber(QStringView text) {
  // point admits one decimal point anywhere and digit demands at least one digit, so "" and "."
  // return false, and "4.5.1" fails at its second point.
  bool point = false, digit = false;
  for (const QChar c : text) {
    if (c == u'.' && !point)
      point = true;
    else if (c >= u'0' && c <= u'9')
      digit = true;
    else
      return false;
  }
  return digit;
}

// A field's text on one line; the names, number, team and position without blanks
// around them, so a player is found by what shows.
QString OneLineField(int field, const QString& text) {
  QString line = fw::OneLineText(text);
  // Field indices up to Position are the names, number, team and position, and only they are
  // trimmed; later fields keep their outer blanks.
  return field <= Field::Position ? line.trimmed() : line;
}

}  // namespace

QStringList QueuedPlayer(QStringList player) {
  for (int field = 0; field < player.size(); ++field) player[field] = OneLineField(field, player[field]);
  return player;
}

QString StarterText(bool starter) { return starter ? QStringLiteral("True") : QStringLiteral("False"); }

bool IsNumberField(int field) { return field >= Field::FirstStat; }

QString ProblemWithField(int field, const QString& text, const QString& heading) {
  if ((field == Field::FirstName || field == Field::LastName || field == Field::Team) && IsBlank(text))
    return QString("\"%1\" is empty: every player needs a first name, a last name and a team.").arg(heading);
  // The figure is trimmed before the check, so " 72 " passes, while "-3" fails on its minus sign.
  if (IsNumberField(field) && !IsBlank(text) && !IsPlainNumber(QStringView(text).trimmed()))
    return QString("\"%1\" must be a plain number such as 72, not \"%2\".").arg(heading, text);
  return {};
}

QString ProblemWithPlayer(const QStringList& player, const QStringList& headings) {
  // Stops at the shorter of the two lists, so a field without a heading is never checked.
  for (int field = 0; field < player.size() && field < headings.size(); ++field)
    if (QString problem = ProblemWithField(field, player[field], headings[field]); !problem.isEmpty()) return problem;
  return {};
}

QVariant StoredValue(int field, const QString& cell, const QStringList& storedTeams) {
  const QString text = OneLineField(field, cell);
  if (IsNumberField(field)) return fw::Val(text.trimmed());
  // Any other text, blank included, is stored as "False".
  if (field == Field::Starter) return fw::SameText(text.trimmed(), "True") ? text.trimmed() : StarterText(false);
  if (field == Field::Position) return fw::Uppercase(text);
  // The first stored spelling that matches, letter case aside, wins; a team with no match is
  // stored as typed.
  if (field == Field::Team)
    for (const QString& stored : storedTeams)
      if (fw::SameText(stored, text)) return stored;
  return text;
}

QStringList StoredTeamNames(common::DbAction& action) {
  using namespace common;
  QStringList names;
  if (auto rows = action.Select(QString("SELECT %1 FROM %2").arg(column::TeamName, table::Teams)))
    for (; !rows->Eof(); rows->MoveNext()) names << rows->Text(1);
  return names;
}

}  // namespace rostavel
