#pragma once
// What the football and basketball statistics editors share: the side and
// player they count for (kept in step with the sport's console through the
// console's own controls), the player's row loaded by key and then written by
// its rowid, the arrows that change the figures at once and store the change
// right after, made on what the row then holds, the reset, and the console's
// preview refreshed after every stored or refused change. Loads and stores run
// in the order made on the database's work queue, so a file another program
// holds never holds the event loop. The console is only ever looked up, never
// created from here.
#include <QStringList>
#include <QTimer>
#include <atomic>
#include <deque>
#include <memory>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "common/DbAction.h"
#include "common/PlayerKey.h"
#include "tallovar/base/AsyncDragWindow.h"
#include "tallovar/stats_editors/CountingRules.h"
#include "tallovar/stats_editors/StoredCounts.h"

namespace fw {
class ComboBox;
}
class StatsEditorConsole;

class StatsEditor : public AsyncDragWindow {
 public:
  using Counter = stats_editors::Counter;

  // The sport's console while it is open.
  StatsEditorConsole* Console() const;
  // Sends the clicks not sent yet to be stored, now rather than on the next turn of
  // the event loop.
  void StorePending();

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
  // The changes sent together to the loaded row, in the order made.
  struct Batch {
    int serial;
    std::vector<stats_editors::Change> changes;
  };
  using LoadedRow = stats_editors::LoadedRow;
  using Stored = stats_editors::Stored;
  // What a load on the work queue read.
  struct Loaded {
    bool read = false;
    std::optional<qint64> rowid;  // none: no such row
    std::vector<int> figures;     // in the order of the counters
    QString message;
  };
  // The stores sent for one loaded row since it was loaded or last refused, shared
  // with their jobs: once one is refused, those sent after it are taken back with it.
  struct RowStores {
    std::atomic<bool> refused = false;  // set on the work queue
    // On the event loop:
    int out = 0;                     // sent, not answered yet
    bool told = false;               // the refusal has been told
    Stored refusal;                  // why, once refused
    std::vector<QString> notStored;  // the changes refused, as Described names them
  };
  // A click or reset made while the player's figures were loading, done once they are read.
  struct Deferred {
    const char* done;  // what it does: "counted", "reset"
    std::function<void()> run;
  };

  void rbtn_editstatshome_Action() { ChooseSide(true); }
  void rbtn_editstatsaway_Action() { ChooseSide(false); }
  void cbx_editstatsplayer_TextChanged();
  void btn_reset_Action();
  void ChooseSide(bool home);
  void Click(const stats_editors::ArrowRule& rule);
  void Count(const stats_editors::ArrowRule& rule);
  void Reset();
  // True when the click or reset is not done now: it waits for the figures being
  // loaded, or there is no row to do it in (and the operator is told why).
  bool NotNow(const char* done, std::function<void()> later);

  fw::ComboBox& PlayerBox() const;
  QString Team() const;
  common::PlayerKey ChosenKey() const;
  void Load(const common::PlayerKey& key, const QString& team);
  void Reload();
  void ShowLoaded(const common::PlayerKey& key, const QString& team, const Loaded& loaded, int action);
  void ShowGone(const common::PlayerKey& key);
  void StoreAnswered(int ticket, const Batch& sent, const Stored& stored, RowStores& stores);
  // The refused changes of a row no longer loaded, or of an editor closed, told
  // together once the last of its stores has answered.
  static void Gather(const std::shared_ptr<RowStores>& stores, const Stored& stored, const std::vector<QString>& made,
                     const QString& player, StatsEditor* open);
  // Each change as the operator made it: "Assists up", "YDS down by 10"; empty: the reset.
  std::vector<QString> Described(const std::vector<stats_editors::Change>& changes) const;
  // The figures last stored, with the changes not yet stored made on them.
  void ShowStored();
  void ShowChanged(stats_editors::Change change);
  // What a refused store tells: what was not done ("The click was not counted"),
  // why, and the database's reason.
  static QString NotCounted(const QString& what, const Stored& stored);
  // Why, for a store refused once the editor has gone.
  static QString Why(const Stored& stored);
  void SayWhyNotLoaded(const char* done);
  // The clicks made while the figures were loading, when their load goes unanswered
  // (another player chosen, the editor closing), are told not counted.
  void DropEarly(bool closing);
  // The look-ups' state: the console's while it is open.
  common::LookupOutage& Lookups();
  std::vector<const char*> ValueTexts() const;
  stats_editors::Figures ReadFigures() const;  // every value text's figure
  void ShowAll(const QString& text);
  void ScheduleRefresh();
  void RefreshConsole();

  const QString sport_;
  const QString table_;
  const std::vector<Counter> counters_;
  const std::span<const stats_editors::ArrowRule> arrows_;
  const std::vector<const char*> shownOnly_;
  std::vector<common::PlayerKey> listed_;  // the stored names of each row of the player box
  QString preferred_;                      // while opening: the console's player
  std::optional<LoadedRow> row_;
  std::vector<int> stored_;                     // the loaded row's figures as last read, in the order of the counters
  std::vector<stats_editors::Change> pending_;  // made this turn, not sent yet
  std::deque<Batch> unanswered_;                // sent for the loaded row, not answered yet
  int serial_ = 0;                              // the newest batch sent
  int ticket_ = 0;     // the newest load asked for; answers to older ones are dropped
  std::optional<common::PlayerKey> loading_;  // whose figures the newest load reads, until answered
  std::vector<Deferred> early_;               // made meanwhile
  QString unread_;     // why the chosen player's figures could not be read, as told after the fact
  int sending_ = 0;    // stores sent and not answered
  std::shared_ptr<RowStores> stores_ = std::make_shared<RowStores>();
  common::LookupOutage loads_{.onAir = true};  // a load runs at every keystroke in the player box
  QTimer storeTimer_;
  QTimer refreshTimer_;
};
