#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The shared database "Tallovar.rsd": its tables and columns. Statements take table and
// column names only from here.
namespace common {

inline const QString DatabaseFileName = QStringLiteral("Tallovar.rsd");

namespace table {
inline const QString Teams = QStringLiteral("Teams");
inline const QString Venues = QStringLiteral("Venues");
inline const QString Network = QStringLiteral("Network");
inline const QString Sponsor = QStringLiteral("Sponsor");
inline const QString Basketball = QStringLiteral("Basketball");
inline const QString Football = QStringLiteral("Football");
// Every table: a file holding none of them is not this system's database.
inline const QStringList All = {Teams, Venues, Network, Sponsor, Basketball, Football};
}  // namespace table

namespace column {
// Teams (TeamName also in Venues)
inline const QString TeamName = QStringLiteral("TeamName");
inline const QString ShortName = QStringLiteral("ShortName");
inline const QString HomeColor = QStringLiteral("HomeColor");
inline const QString AwayColor = QStringLiteral("AwayColor");
inline const QString DefaultTeam = QStringLiteral("DefaultTeam");
// Venues
inline const QString Venue = QStringLiteral("Venue");
// Network
inline const QString NetworkName = QStringLiteral("NetworkName");
// Sponsor
inline const QString SponsorName = QStringLiteral("SponsorName");
// Basketball and Football
inline const QString FirstName = QStringLiteral("FirstName");
inline const QString LastName = QStringLiteral("LastName");
inline const QString Number = QStringLiteral("Number");
inline const QString Team = QStringLiteral("Team");
inline const QString Position = QStringLiteral("Position");
inline const QString Height = QStringLiteral("Height");
inline const QString Weight = QStringLiteral("Weight");
inline const QString Year = QStringLiteral("Year");
inline const QString City = QStringLiteral("City");
inline const QString State = QStringLiteral("State");
inline const QString School = QStringLiteral("School");
inline const QString Starter = QStringLiteral("Starter");
}  // namespace column

// The current game's counts, s1..s9 (football uses s1..s7; resets clear all nine).
inline const std::array<QString, 9> GameStatColumns = {
    QStringLiteral("s1"), QStringLiteral("s2"), QStringLiteral("s3"), QStringLiteral("s4"), QStringLiteral("s5"),
    QStringLiteral("s6"), QStringLiteral("s7"), QStringLiteral("s8"), QStringLiteral("s9")};

// Season figures, sn1..sn8 (basketball uses sn1..sn4).
inline const std::array<QString, 8> SeasonColumns = {
    QStringLiteral("sn1"), QStringLiteral("sn2"), QStringLiteral("sn3"), QStringLiteral("sn4"),
    QStringLiteral("sn5"), QStringLiteral("sn6"), QStringLiteral("sn7"), QStringLiteral("sn8")};

}  // namespace common
