// A statistics editor's figures: shown on their labels, changed at once by a
// click or the reset, which then go to the editor's ChangeStore, and shown again
// as stored, with the changes still on their way made on them.
#include <QString>

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/stats_editors/StatsEditor.h"

// The order matters: an empty player box drops the action silently, a read still out queues it,
// and only then is the loaded row checked, with the operator told why when there is none.
bool StatsEditor::NotNow(const char* done, std::function<void()> later) {
  if (PlayerBox().Text().isEmpty()) return true;  // no player, nothing to do
  if (reader_.Defers(done, std::move(later))) return true;
  if (!store_.Row()) reader_.SayWhyNotRead(done);
  return !store_.Row();
}

void StatsEditor::Click(const stats_editors::ArrowRule& rule) {
  SetFocus();  // the space bar runs the clock while counting
  Count(rule);
}

void StatsEditor::Count(const stats_editors::ArrowRule& rule) {
  if (NotNow("counted", [this, &rule] { Count(rule); })) return;
  // The label changes at once; the change is queued in the store, which sends it on the next turn
  // of the event loop or when StorePending runs.
  ShowChanged(&rule);
  store_.Add(&rule);
}

void StatsEditor::btn_reset_Action() {
  SetFocus();
  Reset();
}

void StatsEditor::Reset() {
  if (NotNow("reset", [this] { Reset(); })) return;
  ShowChanged(nullptr);
  store_.Add(nullptr);
  // Unlike a click, a reset is sent at once.
  store_.Send();
}

std::vector<const char*> StatsEditor::ValueTexts() const {
  std::vector<const char*> texts;
  for (const Counter& counter : counters_) texts.push_back(counter.text);
  texts.insert(texts.end(), shownOnly_.begin(), shownOnly_.end());
  return texts;
}

stats_editors::Figures StatsEditor::ReadFigures() const {
  stats_editors::Figures figures;
  for (const char* text : ValueTexts()) figures[text] = Figure(text);
  return figures;
}

// The figures are read back from the labels, so a change is made on what the labels show.
int StatsEditor::Figure(const char* text) const { return fw::ToInt32(fw::Val(Get<fw::Label>(text).Text())); }

void StatsEditor::ShowFigure(const char* text, int value) { Get<fw::Label>(text).SetText(QString::number(value)); }

void StatsEditor::ShowAll(const QString& text) {
  for (const char* name : ValueTexts()) Get<fw::Label>(name).SetText(text);
}

// Applies the one change to the figures as shown and rewrites only the labels whose value differs
// afterwards.
void StatsEditor::ShowChanged(stats_editors::Change change) {
  const stats_editors::Figures before = ReadFigures();
  for (const auto& [text, value] : stats_editors::Apply(before, {&change, 1}))
    if (before.at(text) != value) Get<fw::Label>(text).SetText(QString::number(value));
}

// Stored figures come in counters_ order, matching the columns read; the derived ones follow, then
// each change not yet stored is made on top, so the labels show the stored figures plus what is
// still on its way.
void StatsEditor::ShowStored() {
  const std::vector<int>& stored = store_.StoredFigures();
  for (size_t i = 0; i < counters_.size(); ++i) ShowFigure(counters_[i].text, stored[i]);
  ShowDerived();
  for (const stats_editors::Change change : store_.OnTheirWay()) ShowChanged(change);
}

std::vector<QString> StatsEditor::Described(const std::vector<stats_editors::Change>& changes) const {
  std::vector<QString> made;
  for (const stats_editors::Change change : changes) {
    // A null change is the reset and gets an empty text, so there is one entry per change.
    if (!change) {
      made.emplace_back();
      continue;
    }
    const auto* group = dynamic_cast<const fw::GroupBox*>(Find(change->control).Parent());
    // The caption of the arrow's group names the counter, else the control's name: a down arrow in
    // the YDS group whose first step is 10 gives "YDS down by 10".
    QString kind = (group ? fw::Shown(group->Caption()) : QString(change->control)) + (change->up ? " up" : " down");
    if (const int by = change->steps.front().by; by != 1) kind += QString(" by %1").arg(by);
    made.push_back(kind);
  }
  return made;
}
