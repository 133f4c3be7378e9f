#pragma once
// The rules a player's texts meet before they are stored, and what is stored for them.
// The same for the queues' export and the search window's update.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace common {
class DbAction;
}

namespace rostavel {

// Empty, or nothing but blanks.
bool IsBlank(const QString& text);
// A player's texts as they are queued, from a file or the form: each on one line (a tab
// or line break a blank, other control characters dropped), and the names, number,
// team and position without blanks around them.
QStringList QueuedPlayer(QStringList player);
QString StarterText(bool starter);  // "True" or "False"
// The season figures are stored as numbers. Height and Weight are stored as written
// ("6-0" is how rosters give a height): digits alone read back as numbers.
bool IsNumberField(int field);

// Why a field's text cannot be stored, naming the field by its heading; empty when it
// can. A first name, last name and team must be given; a number field must be empty or
// a plain number that is not negative.
QString ProblemWithField(int field, const QString& text, const QString& heading);
// The first problem of a player's texts (list order, headings alike); empty for none.
QString ProblemWithPlayer(const QStringList& player, const QStringList& headings);

// The value stored for a field's text: number fields as numbers (0 when empty), the
// starter as its own text when it reads "True" in any letter case, else "False", the
// position in capitals, a team named like a stored team (letter case aside) as the
// stored name, every other text as it is; every text on one line and the names,
// number, team and position without blanks around them, as a queued player's are,
// whichever way the text came into its cell.
QVariant StoredValue(int field, const QString& text, const QStringList& storedTeams);
// The stored team names, as shown.
QStringList StoredTeamNames(common::DbAction& action);

}  // namespace rostavel
