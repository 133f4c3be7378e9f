#pragma once
// What a statistics editor asks of its sport's console: the editor keeps the
// console's team, player and position in step with its own, runs the clock
// from its space bar, and has the console's preview rebuilt from the stored
// figures.
#include <QString>

#include "common/DbAction.h"

namespace fw {
class PopupMenu;
}

class StatsEditorConsole {
 public:
  // A team's statistics radio caption.
  virtual QString TeamCaption(bool home) const = 0;
  virtual bool HomeTeamChosen() const = 0;
  virtual QString ChosenPlayer() const = 0;
  // Chooses the team, which lists its players as the radio does.
  virtual void ChooseTeam(bool home) = 0;
  // Shows the player in the player box, which reads his row as typing does.
  virtual void ChoosePlayer(const QString& player) = 0;
  // Where a console lists its players by position: the list is brought to
  // the other's choice, row by row. Elsewhere nothing happens.
  virtual void ShowPositionIn(fw::PopupMenu&) const {}
  virtual void FollowPosition(const fw::PopupMenu&) {}
  virtual void RunClock() = 0;
  // Runs again the statistic option that is on and reads the stored figures.
  virtual void RerunStoredOption() = 0;
  // The state of the console's statistics look-ups: one operator action that
  // fails in both is told once.
  virtual common::LookupOutage& StatsLookups() = 0;
  // The editor has closed: the console's button offers to show it again.
  virtual void EditorClosed() = 0;

 protected:
  ~StatsEditorConsole() = default;
};
