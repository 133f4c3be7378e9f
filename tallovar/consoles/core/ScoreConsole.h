#pragma once
// What the operator consoles of all sports share: the game clock and its
// preview, the clock editor and nudges, scores, periods, the score strip's
// place and visibility, the commercial and dead-time boards, full screen, the
// sponsor bar and the pieces of the keyboard maps. A console keeps its modes
// in its button captions and its game state on the on-air window; the
// controls are found by name, so each console carries them under the names
// used here. The console composes the pieces that do each job and binds its
// controls' handlers to them.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "common/DbAction.h"
#include "common/PlayerKey.h"
#include "tallovar/base/AsyncDragWindow.h"
#include "tallovar/base/GameTeams.h"
#include "tallovar/consoles/core/ConsoleBar.h"
#include "tallovar/consoles/core/ConsoleBoards.h"
#include "tallovar/consoles/core/ConsoleClock.h"
#include "tallovar/consoles/core/ConsoleStats.h"
#include "tallovar/consoles/core/ConsoleStrip.h"
#include "tallovar/consoles/core/ConsoleTimeouts.h"
#include "tallovar/consoles/core/StatsEditorConsole.h"

class wdw_Scoreboard;

class ScoreConsole : public AsyncDragWindow, public StatsEditorConsole {
 public:
  // The run toggle: attaches the 0.1 s clock timer, or removes it.
  void RunClock() override { clock_.Run(); }
  // The board states; each first undoes whichever of the others conflicts.
  void ShowScoreboard() { boards_.ShowScoreboard(); }
  void FadeScore() { boards_.FadeScore(); }
  void DeadTime() { boards_.DeadTime(); }
  // The console's own lower third or statistic, on or off air.
  virtual void Stats() = 0;
  // A new game's short names on the preview, the team radios and the score
  // buttons; the home statistics radio's handler runs once, on or not before.
  void PresentTeams(const GameTeams& teams, const ConsoleTeamControls& controls);

  // What its statistics editor asks of it.
  QString TeamCaption(bool home) const override;
  bool HomeTeamChosen() const override { return stats_.HomeChosen(); }
  QString ChosenPlayer() const override { return stats_.Player(); }
  void ChooseTeam(bool home) override;
  void ChoosePlayer(const QString& player) override;
  void RerunStoredOption() override { stats_.RerunStoredOption(); }
  common::LookupOutage& StatsLookups() override { return stats_.Lookups(); }
  void EditorClosed() override;

 protected:
  // The on-air window, created when none is open.
  static wdw_Scoreboard& OnAir();

  // Binds every shared handler to the control of its name, when the console
  // has one; a console rebinds a control afterwards to do it its own way.
  void BindCore();

  // Where the sports' consoles differ. Each default is the general console's way.

  // The on-air labels the preview mirrors, each with its preview label.
  using LabelCopy = ConsoleClock::LabelCopy;
  virtual std::span<const LabelCopy> PreviewCopies() const;
  // Whether a nudge of the strip takes the information bar along (`up`: the up arrow's).
  virtual bool NudgeTakesBar(bool up) const { return up; }
  // Whether top and re-seat may move the strip now, and whether bottom may
  // (which also waits while a lower third is on air, as the strip would cover it).
  // The seats take the bar in at once, so they wait while a sponsor is out.
  virtual bool StripMayMove() const { return bar_.SponsorIn(); }
  virtual bool StripMayGoToBottom() const { return StripMayMove(); }
  // What a console resets once a seat has taken the bar and the box in.
  virtual void StripSeated() {}
  // Whether a press of the sponsor button acts now.
  virtual bool SponsorMayAct() const;
  // Makes room before a bar goes out; false when it cannot now, and then the
  // press does nothing.
  virtual bool ClearRoomForBar() { return true; }
  // The timeouts each team starts with; 0 where the console counts none.
  virtual int TimeoutsPerTeam() const { return 0; }
  // The timeouts bar's text, from the counters as they stand.
  virtual QString TimeoutsText() const { return {}; }

  // The lower third's top row, position box, team box and both colour bands,
  // in the colour of the chosen team; the texts shown exactly.
  void DressLowerThird(const QString& position, const QString& topRow);
  // Puts the dressed lower third on air; at the bottom it takes the strip's place.
  void PutLowerThirdUp();
  // The custom line (edit_custom) and the bar's Custom choice.
  void rbtn_custom_Action() { stats_.CustomChosen(); }
  void edit_custom_TextChange() { stats_.CustomTyped(); }
  // Leaving the Stats Bar radio puts the custom field away.
  void rbtn_dropdown_LostFocus() { stats_.StatsBarLeft(); }

  // Opening: publishes the console as the game's console of the sport, its
  // full-screen caption telling the air's state.
  void Publish(const QString& sport);
  void ShowYardageBox();
  void FillSponsors();
  ConsoleClock clock_{*this};
  ConsoleBoards boards_{*this};
  ConsoleStrip strip_{*this};
  ConsoleBar bar_{*this};
  ConsoleTimeouts timeouts_{*this};
  ConsoleStats stats_{*this};

  // Closing: no clock timer outlives the console, and the sport's statistics
  // editor and the on-air window close with it; nothing is created to be closed.
  void Event_Close() override { EndGame(); }
  void EndGame();

  // The keyboard map's pieces. Every row whose key and modifier (none: any)
  // are physically down runs its action, in the order of the rows. A held
  // key's repeats run none of them: a toggle or a score step acts once.
  template <class Console>
  struct KeyRow {
    int key;
    bool (*modifier)();
    void (Console::*action)();
  };
  template <class Console>
  static void RunKeyRows(Console& console, std::initializer_list<KeyRow<Console>> rows) {
    if (KeyRepeating()) return;
    for (const KeyRow<Console>& row : rows)
      if (KeyHeld(row.key, row.modifier)) (console.*row.action)();
  }
  static bool KeyHeld(int key, bool (*modifier)());
  static bool KeyRepeating();
  // The rows every console's map starts with: the clock, full screen, the
  // boards and the statistic.
  void CommonKeys();
  // An arrow key: with Command the home score, else with Shift the away
  // score moves by the points; else the clock moves by a second, also on a
  // held key's repeats.
  static void ScoreOrClockKey(int arrowKey, int points);

  // A background click takes the focus from any control, so keys reach the map.
  void TakeKeyboardFocus();
  bool OnMouseDown(int x, int y) override;

  bool Reads(const char* button, const QString& caption) const;
  void SetCaption(const char* button, const QString& caption);

  // Shared handlers.
  void btn_RunClock_Action() { RunClock(); }
  void btn_resetclock_Action() { clock_.Reset(); }
  void Timer1_Action() { clock_.CopyAir(PreviewCopies(), "Timer1"); }
  bool btn_timeup_MouseDown(int x, int y);
  bool btn_timedown_MouseDown(int x, int y);
  bool edit_minutes_KeyDown(const QString& key) { return !ConsoleClock::FieldTakes(key); }
  bool edit_seconds_KeyDown(const QString& key) { return !ConsoleClock::FieldTakes(key); }
  void edit_minutes_TextChange() { clock_.KeepDigits("edit_minutes"); }
  void edit_seconds_TextChange() { clock_.KeepDigits("edit_seconds"); }
  void btn_edittime_Action() { clock_.Edit(); }
  void btn_resetscore_Action();
  void popm_qtr_Change();
  bool arw_qtrup_MouseDown(int x, int y);
  bool arw_qtrdown_MouseDown(int x, int y);
  bool arw_qtrup1_MouseDown(int x, int y) { return arw_qtrup_MouseDown(x, y); }
  bool arw_qtrdown1_MouseDown(int x, int y) { return arw_qtrdown_MouseDown(x, y); }
  void btn_half_Action();
  void btn_final_Action();
  void btn_hidescoreboard_Action() { ShowScoreboard(); }
  void btn_fadescore_Action() { FadeScore(); }
  void btn_deadtime_Action() { DeadTime(); }
  void btn_FullScreen_Action() { boards_.ToggleFullScreen(); }
  void btn_stats_Action() { Stats(); }
  bool arw_scoreboardup_MouseDown(int, int) { return NudgeStrip(true, -ConsoleStrip::kNudge, true); }
  bool arw_scoreboardright_MouseDown(int, int) { return NudgeStrip(false, ConsoleStrip::kNudge, false); }
  bool arw_scoreboarddown_MouseDown(int, int) { return NudgeStrip(true, ConsoleStrip::kNudge, false); }
  bool arw_scoreboardleft_MouseDown(int, int) { return NudgeStrip(false, -ConsoleStrip::kNudge, false); }
  void btn_top_Action();
  void btn_bottom_Action();
  void btn_resetscoreboardpos_Action();
  void btn_sponsor_Action();
  void btn_to_Action();
  // Shows the sport's statistics editor (made on first use) or hides it; the
  // caption says which the next press does.
  void btn_editstats_Action();

 private:
  void BindScoreButtons();
  void StepPeriod(int rows);
  void PutPeriodOnAir();
  // A nudge by an arrow (`up`: the up arrow's); the press goes on.
  bool NudgeStrip(bool vertical, int pixels, bool up);

  void ToggleFullScreen() { boards_.ToggleFullScreen(); }

  QString sport_;  // as published
};
