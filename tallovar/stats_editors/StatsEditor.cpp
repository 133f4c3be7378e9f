// A statistics editor beside its console: joining it, the side it opens on,
// the space bar, the keyboard given back by clicks, the console's preview
// refreshed after a stored change, and closing; the side's players listed from
// the player table, and the chosen one's row read through the RowReader.
#include "tallovar/stats_editors/StatsEditor.h"

#include <QEvent>
#include <QWidget>

#include "common/Schema.h"
#include "common/Sports.h"
#include "framework/base/Guard.h"
#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/consoles/core/RosterQueries.h"
#include "tallovar/consoles/core/RunHandlers.h"
#include "tallovar/consoles/core/StatsEditorConsole.h"

namespace {

// How soon a refresh that met a file another program holds is tried again.
constexpr int kRefreshAgainMs = 500;
// How often a shown editor reads its row again, for what another program counts.
constexpr int kLookAgainMs = 1000;
int lookAgainMs = kLookAgainMs;  // set by tests

QStringList Columns(const std::vector<stats_editors::Counter>& counters) {
  QStringList columns;
  for (const stats_editors::Counter& counter : counters) columns << counter.column;
  return columns;
}

}  // namespace

StatsEditor::StatsEditor(const QString& sport, std::vector<Counter> counters,
                         std::span<const stats_editors::ArrowRule> arrows, std::vector<const char*> shownOnly)
    : sport_(sport),
      table_(common::SportTable(sport).value()),
      counters_(std::move(counters)),
      arrows_(arrows),
      shownOnly_(std::move(shownOnly)),
      reader_(*this, table_, Columns(counters_)),
      store_(*this, table_, counters_) {
  // Runs once the event loop has drawn what the click changed.
  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(0);
  connect(&refreshTimer_, &QTimer::timeout, this, [this] { fw::Guard([this] { RefreshConsole(); }); });
  connect(&lookAgainTimer_, &QTimer::timeout, this, [this] {
    fw::Guard([this] {
      if (Visible() && !IsClosing()) store_.LookAgain();
    });
  });
  if (lookAgainMs > 0) lookAgainTimer_.start(lookAgainMs);
  Handle()->installEventFilter(this);
}

std::vector<StatsEditor::Counter> StatsEditor::InColumnOrder(std::initializer_list<const char*> texts) {
  std::vector<Counter> counters;
  for (const char* text : texts) counters.push_back({text, common::GameStatColumns.at(counters.size())});
  return counters;
}

StatsEditorConsole* StatsEditor::Console() const {
  return registry::IfOpenAs<StatsEditorConsole>(registry::Role::Console, sport_);
}

void StatsEditor::JoinConsole() {
  registry::Enrol(registry::Role::StatsEditor, sport_, *this);
  const StatsEditorConsole* console = Console();
  if (!console) return;
  for (const auto& [own, home] : {std::pair{"rbtn_editstatshome", true}, {"rbtn_editstatsaway", false}})
    Get<fw::RadioButton>(own).SetCaption(console->TeamCaption(home));
}

void StatsEditor::OpenOnConsoleSide() {
  const StatsEditorConsole* console = Console();
  const bool home = !console || console->HomeTeamChosen();
  preferred_ = console ? console->ChosenPlayer() : QString();
  struct Forget {
    QString& preferred;
    ~Forget() { preferred.clear(); }
  } forget{preferred_};
  // The home radio is on from the design; its handler runs all the same.
  run_handler::RunOn(Get<fw::RadioButton>(home ? "rbtn_editstatshome" : "rbtn_editstatsaway"));
}

void StatsEditor::BindEditor() {
  using E = StatsEditor;
  Bind(&fw::RadioButton::Action, "rbtn_editstatshome", this, &E::rbtn_editstatshome_Action);
  Bind(&fw::RadioButton::Action, "rbtn_editstatsaway", this, &E::rbtn_editstatsaway_Action);
  BindChoice("cbx_editstatsplayer", this, &E::cbx_editstatsplayer_TextChanged);
  Bind(&fw::PushButton::Action, "btn_reset", this, &E::btn_reset_Action);
  for (const stats_editors::ArrowRule& rule : arrows_) {
    auto slot = rule.up ? &fw::UpDownArrows::Up : &fw::UpDownArrows::Down;
    if (!BindIfPresent(slot, rule.control, std::function<void()>([this, &rule] { Click(rule); })))
      throw fw::NilObjectException("No arrows named " + QString(rule.control) + " on window " + Title());
  }
}

void StatsEditor::ChooseSide(bool home) {
  StorePending();
  if (StatsEditorConsole* console = Console()) console->ChooseTeam(home);
  ListPlayers();
}

bool StatsEditor::OnKeyDown(const QString&) {
  // A held space bar's repeats leave the clock as the press set it, as on the console.
  if (fw::AsyncKeyDown(fw::vk::Space) && !fw::IsAutoRepeat())
    if (StatsEditorConsole* console = Console()) console->RunClock();
  return false;
}

// A click on the background takes the keyboard from the player box, so the
// space bar runs the clock again.
bool StatsEditor::OnMouseDown(int, int) {
  SetFocus();
  return false;
}

bool StatsEditor::eventFilter(QObject* watched, QEvent* event) {
  // Shown again, it shows what was counted meanwhile, here and elsewhere.
  if (watched == Handle() && event->type() == QEvent::Show) {
    store_.LookAgain();
    ScheduleRefresh();
  }
  return AsyncDragWindow::eventFilter(watched, event);
}

void StatsEditor::ScheduleRefresh() {
  if (!refreshTimer_.isActive() || refreshTimer_.interval() > 0) refreshTimer_.start(0);
}

// The console rebuilds its preview from the stored figures: the handler of
// its chosen option runs again.
void StatsEditor::RefreshConsole() {
  StatsEditorConsole* console = Console();
  // Stores still out refresh it once answered: it shows stored figures only.
  if (!console || !Visible() || IsClosing() || !store_.AllAnswered()) return;
  // What was counted is stored: a file another program holds just now (writing its
  // own clicks, say) is nothing to tell, and the preview is read again once it is free.
  const common::UntoldWhileBusy untold(console->StatsLookups());
  console->RerunStoredOption();
  if (untold.Met()) refreshTimer_.start(kRefreshAgainMs);
}

void StatsEditor::Event_Close() {
  StorePending();
  reader_.DropEarly(true);
  refreshTimer_.stop();
  lookAgainTimer_.stop();
  if (StatsEditorConsole* console = Console()) console->EditorClosed();
}

fw::ComboBox& StatsEditor::PlayerBox() const { return Get<fw::ComboBox>("cbx_editstatsplayer"); }

QString StatsEditor::Team() const {
  return Get<fw::RadioButton>("rbtn_editstatshome").Value() ? Scripts::Home : Scripts::Away;
}

// A row of the list stands for the names it was built from; only typed text
// is split at the blank.
common::PlayerKey StatsEditor::ChosenKey() const { return common::ChosenPlayerKey(PlayerBox(), listed_); }

void StatsEditor::ListPlayers() {
  using namespace common;
  StorePending();
  fw::ComboBox& box = PlayerBox();
  box.DeleteAllRows();
  listed_.clear();
  {
    DbAction action(Lookups());
    auto players = roster::ReadPlayers(action, table_, Team(), Positions());
    action.Check();
    // Told once: the player, his figures and the row a click writes stay as they were.
    if (!players) return;
    listed_ = std::move(*players);
    for (const PlayerKey& player : listed_) box.AddRow(player.Shown());
  }
  // The player handler runs once either way: choosing a row after a refill always
  // counts as a change.
  if (box.ListCount() == 0) {
    run_handler::RunText(box, "");
    return;
  }
  int row = 0;
  while (row < box.ListCount() && box.List(row) != preferred_) ++row;
  box.SetListIndex(row < box.ListCount() ? row : 0);
}

// Also when the player is chosen again: that reads his figures anew.
void StatsEditor::cbx_editstatsplayer_TextChanged() {
  StorePending();
  // The figures go blank before the console reads: no name stands beside another
  // player's figures while a failure is told.
  Load(ChosenKey(), Team());
  if (StatsEditorConsole* console = Console()) console->ChoosePlayer(PlayerBox().Text());
  ScheduleRefresh();
}

common::LookupOutage& StatsEditor::Lookups() {
  StatsEditorConsole* console = Console();
  return console ? console->StatsLookups() : loads_;
}

void StatsEditor::Load(const common::PlayerKey& key, const QString& team) {
  reader_.DropEarly(false);
  store_.Forget();
  ShowAll("");
  reader_.Read(key, team);
}

void StatsEditor::Reload() {
  if (!store_.Row()) return;
  const stats_editors::LoadedRow row = *store_.Row();
  Load(row.key, row.team);
}

void StatsEditor::Loaded(const stats_editors::LoadedRow& row, std::vector<int> figures) {
  store_.WriteInto(row, std::move(figures));
  ShowStored();
}

void StatsEditor::Gone(const common::PlayerKey& key) {
  ShowAll("");
  for (size_t row = 0; row < listed_.size(); ++row)
    if (listed_[row].first == key.first && listed_[row].last == key.last) {
      PlayerBox().RemoveRow(int(row));
      listed_.erase(listed_.begin() + ptrdiff_t(row));
      return;
    }
}

void stats_editors::testing::SetLookAgainEvery(int milliseconds) {
  lookAgainMs = milliseconds < 0 ? kLookAgainMs : milliseconds;
}
