// A statistics editor beside its console: joining it, the side it opens on,
// the space bar, the keyboard given back by clicks, the console's preview
// refreshed after a stored change, and closing.
#include "tallovar/stats_editors/StatsEditor.h"

#include <QEvent>
#include <QWidget>

#include "common/Schema.h"
#include "common/Sports.h"
#include "framework/Controls.h"
#include "framework/Guard.h"
#include "framework/Keyboard.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/consoles/core/StatsEditorConsole.h"
#include "tallovar/consoles/core/RunHandlers.h"

StatsEditor::StatsEditor(const QString& sport, std::vector<Counter> counters,
                         std::span<const stats_editors::ArrowRule> arrows, std::vector<const char*> shownOnly)
    : sport_(sport),
      table_(common::SportTable(sport).value()),
      counters_(std::move(counters)),
      arrows_(arrows),
      shownOnly_(std::move(shownOnly)) {
  // Each runs once the event loop has drawn what the click changed.
  for (QTimer* timer : {&storeTimer_, &refreshTimer_}) {
    timer->setSingleShot(true);
    timer->setInterval(0);
  }
  connect(&storeTimer_, &QTimer::timeout, this, [this] { fw::Guard([this] { StorePending(); }); });
  connect(&refreshTimer_, &QTimer::timeout, this, [this] { fw::Guard([this] { RefreshConsole(); }); });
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
  if (watched == Handle() && event->type() == QEvent::Show) ScheduleRefresh();
  return AsyncDragWindow::eventFilter(watched, event);
}

void StatsEditor::ScheduleRefresh() {
  if (!refreshTimer_.isActive()) refreshTimer_.start();
}

// The console rebuilds its preview from the stored figures: the handler of
// its chosen option runs again.
void StatsEditor::RefreshConsole() {
  StatsEditorConsole* console = Console();
  // Stores still out refresh it once answered: it shows stored figures only.
  if (console && Visible() && !IsClosing() && sending_ == 0) console->RerunStoredOption();
}

void StatsEditor::Event_Close() {
  StorePending();
  DropEarly(true);
  refreshTimer_.stop();
  if (StatsEditorConsole* console = Console()) console->EditorClosed();
}
