#pragma once
// The player statistics of the sports that keep them (the Stat Control
// group): the chosen team and player, the player list, the chosen player's
// row and the preview line (txt_stats) with what a bar's statistic is built
// from. The chosen team is the home team while rbtn_statshome is on.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/DbAction.h"
#include "common/PlayerKey.h"
#include "tallovar/consoles/core/ConsolePart.h"

class ConsoleStats : ConsolePart {
 public:
  explicit ConsoleStats(fw::Window& console) : ConsolePart(console) {}

  bool HomeChosen() const;
  QString Team() const;         // its name as chosen at set-up
  QString TeamCaption() const;  // its radio's caption as shown
  QString Player() const;       // cbx_statsplayer: first name, blank, last name
  // Lists the team's players of the table in cbx_statsplayer (as
  // roster::ReadPlayers reads them), chooses the first (none when there is
  // none) and runs the player handler once, also when the box shows what it
  // showed before.
  void List(const QString& table, const QString& team, const QStringList& positions = {});
  // An empty list and no player; the player handler runs once.
  void ListNone();
  // The chosen player's row of the table, found by the stored names the chosen
  // row of the list was built from (typed text by its first two words): the columns asked for, in their
  // order, texts as shown (caret undone); none when no row matches or the
  // statement failed, which `failed` tells apart when given. A failure is told
  // once until a look-up succeeds again: the look-ups run at every keystroke
  // in the player box.
  std::optional<QStringList> ReadChosen(const QString& table, const QStringList& columns, bool* failed = nullptr);
  // The chosen player's row for a press that puts his figures on air. None
  // when no row was read, and then nothing is to go up: his figures leave the
  // preview, and a player without a row (deleted from outside, say) is told. A
  // failed look-up has told its own reason already, and with no player chosen
  // there is nothing to tell.
  std::optional<QStringList> ReadForAir(const QString& table, const QStringList& columns);
  // Runs again the statistic option that is on and reads the stored figures: the
  // lower third's game, season or bio, or one of the bar's six; never a typed line.
  void RerunStoredOption();
  // The state of the look-ups, shared with the statistics editor: one
  // operator action that fails in both is told once.
  common::LookupOutage& Lookups() { return lookups_; }

  // The preview line, shown exactly as built.
  void SetPreview(const QString& line);
  QString Preview() const;
  // A statistic's preview for the bar: the chosen player, ": " and the figure.
  void SetBarPreview(const QString& figure);
  // The bar's text of the statistic previewed, led by `lead` (none when
  // empty), built from its player and figure whatever colons they hold; none
  // when the preview holds no statistic for the bar.
  std::optional<QString> BarText(const QString& lead) const;
  // The custom line (edit_custom): the typed text, after the player's name
  // in the statistics bar. Choosing the bar's Custom (rbtn_custom) empties it
  // for a new text.
  void CustomChosen();
  void CustomTyped();
  // The Stats Bar radio, pressed, lost the focus: the custom field goes away.
  void StatsBarLeft();

 private:
  std::vector<common::PlayerKey> listed_;  // the stored names of each row of cbx_statsplayer
  common::LookupOutage lookups_{.onAir = true};
  struct BarPreview {
    QString player, figure;
  };
  std::optional<BarPreview> barPreview_;  // what the preview line was built from, for the bar
};
