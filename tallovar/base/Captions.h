#pragma once
// The captions a console keeps its modes in. Handlers read a button's caption
// to learn the state (without regard to letter case), so each is spelt once.
#include <QString>

namespace caption {

inline const QString RunClock = QStringLiteral("Run Clock");
inline const QString StopClock = QStringLiteral("Stop Clock");
inline const QString HideScoreboard = QStringLiteral("Hide Scoreboard");
inline const QString ShowScoreboard = QStringLiteral("Show Scoreboard");
inline const QString FadeInScore = QStringLiteral("Fade In Score");
inline const QString FadeOut = QStringLiteral("Fade Out");
inline const QString DeadTimeOn = QStringLiteral("Dead-Time On");
inline const QString DeadTimeOff = QStringLiteral("Dead-Time Off");
inline const QString Show = QStringLiteral("Show");
inline const QString Hide = QStringLiteral("Hide");
inline const QString FullScreen = QStringLiteral("Full Screen");
inline const QString ExitFullScreen = QStringLiteral("Exit Full Screen");
inline const QString ShowStatsEditor = QStringLiteral("Show Stats Editor");
inline const QString HideStatsEditor = QStringLiteral("Hide Stats Editor");
inline const QString EditorClosed = QStringLiteral("X");  // the clock editor's button while it is closed
inline const QString TimeoutsOn = QStringLiteral("TO On");
inline const QString TimeoutsOff = QStringLiteral("TO Off");
// The football yardage box's play buttons.
inline const QString FlagOn = QStringLiteral("Flag On");
inline const QString FlagOff = QStringLiteral("Flag Off");
inline const QString ChallengeOn = QStringLiteral("Chal. On");
inline const QString ChallengeOff = QStringLiteral("Chal. Off");
inline const QString NextDown = QStringLiteral("Next Down");
inline const QString Refresh = QStringLiteral("Refresh");

}  // namespace caption
