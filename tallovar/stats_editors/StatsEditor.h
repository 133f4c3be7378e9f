#pragma once
// What the football and basketball statistics editors share: the side and
// player they count for (kept in step with the sport's console through the
// console's own controls), the player's row loaded by key and then written by
// its rowid, the arrows that change the figures at once and store the change
// right after, made on what the row then holds, the reset, and the console's
// preview refreshed after every stored or refused change. Loads and stores run
// in the order made on the database's work queue, so a file another program
// holds never holds the event loop. While shown, the editor reads its row again
// every second once its own stores are answered: what another program counts
// shows. The console is only ever looked up, never created from here.
#include <QStringList>
#include <QTimer>
#include <functional>
#include <span>
#include <vector>

#include "common/DbAction.h"
#include "common/PlayerKey.h"
#include "tallovar/base/AsyncDragWindow.h"
#include "tallovar/stats_editors/ChangeStore.h"
#include "tallovar/stats_editors/CountingRules.h"
#include "tallovar/stats_editors/EditorView.h"
#include "tallovar/stats_editors/RowReader.h"
#include "tallovar/stats_editors/StoredCounts.h"

namespace fw {
class ComboBox;
}
class StatsEditorConsole;

// The editor reads the row through its RowReader and stores the clicks through its
// ChangeStore; both answer through the EditorView it implements.
class StatsEditor : public AsyncDragWindow, private stats_editors::EditorView {
 public:
  using Counter = stats_editors::Counter;

  // The sport's console while it is open.
  StatsEditorConsole* Console() const;
  // Sends the clicks not sent yet to be stored, now rather than on the next turn of
  // the event loop.
  void StorePending() { store_.Send(); }

 protected:
  // The value texts of the game columns s1, s2, ... in that order.
  static std::vector<Counter> InColumnOrder(std::initializer_list<const char*> texts);
  // `shownOnly`: value texts that no column holds (the basketball points).
  StatsEditor(const QString& sport, std::vector<Counter> counters, std::span<const stats_editors::ArrowRule> arrows,
              std::vector<const char*> shownOnly = {});

  // Opening: the editor becomes the sport's editor and its team radios take
  // the console's captions.
  void JoinConsole();
  // Opening: the side the console shows, listed (the console's player
  // chosen where the list has it) and loaded.
  void OpenOnConsoleSide();
  // Binds the team radios, the player box, the reset button and every arrow.
  void BindEditor();

  // Lists the chosen side's players in the player box, chooses one and loads
  // it, also when the box shows the same name as before; with no player the
  // console's box and then the editor's are emptied. When the list cannot be
  // read the box is left without rows and everything else as it was.
  void ListPlayers();
  // The stored positions the list keeps to; none: every player.
  virtual QStringList Positions() const { return {}; }
  // Figures shown beyond the stored ones, worked out from them after a load.
  virtual void ShowDerived() {}
  int Figure(const char* text) const;
  void ShowFigure(const char* text, int value);

  void Event_Close() override;
  bool OnKeyDown(const QString& key) override;
  bool OnMouseDown(int x, int y) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void rbtn_editstatshome_Action() { ChooseSide(true); }
  void rbtn_editstatsaway_Action() { ChooseSide(false); }
  void cbx_editstatsplayer_TextChanged();
  void btn_reset_Action();
  void ChooseSide(bool home);
  void Click(const stats_editors::ArrowRule& rule);
  void Count(const stats_editors::ArrowRule& rule);
  void Reset();
  // True when the click or reset is not done now: it waits for the figures being
  // read, or there is no row to do it in (and the operator is told why).
  bool NotNow(const char* done, std::function<void()> later);

  fw::ComboBox& PlayerBox() const;
  QString Team() const;
  common::PlayerKey ChosenKey() const;
  // Until the row is read the figures show nothing and no row is loaded.
  void Load(const common::PlayerKey& key, const QString& team);
  std::vector<const char*> ValueTexts() const;
  stats_editors::Figures ReadFigures() const;  // every value text's figure
  void ShowAll(const QString& text);
  void ShowChanged(stats_editors::Change change);
  void RefreshConsole();  // tried again while another program holds the file

  // What the reader and the store call back.
  common::LookupOutage& Lookups() override;  // the console's while it is open
  bool StillOpen() const override { return !IsClosing(); }
  void Loaded(const stats_editors::LoadedRow& row, std::vector<int> figures) override;
  void Gone(const common::PlayerKey& key) override;
  void ShowStored() override;
  std::vector<QString> Described(const std::vector<stats_editors::Change>& changes) const override;
  void ScheduleRefresh() override;
  void Reload() override;

  const QString sport_;
  const QString table_;
  const std::vector<Counter> counters_;
  const std::span<const stats_editors::ArrowRule> arrows_;
  const std::vector<const char*> shownOnly_;
  std::vector<common::PlayerKey> listed_;      // the stored names of each row of the player box
  QString preferred_;                          // while opening: the console's player
  common::LookupOutage loads_{.onAir = true};  // a load runs at every keystroke in the player box
  stats_editors::RowReader reader_;
  stats_editors::ChangeStore store_;
  QTimer refreshTimer_;
  QTimer lookAgainTimer_;
};

namespace stats_editors::testing {
// How often a shown editor reads its row again on its own, in ms, for the editors
// opened from now on; 0: never, below 0 puts back the second.
void SetLookAgainEvery(int milliseconds);
}  // namespace stats_editors::testing
