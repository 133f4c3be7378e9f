#include "companion/RosterWindow.h"

#include <algorithm>

#include "companion/Rostavel.h"
#include "framework/base/Guard.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"
#include "framework/database/Database.h"

namespace rostavel {
namespace {

constexpr int kAgainMs = 100;

}  // namespace

void RosterWindow::OnOpen() {
  // Rostavel's lists are tables of short texts: one line a row.
  for (const auto& control : Controls())
    if (auto* list = dynamic_cast<fw::ListBox*>(control.get())) fw::SetOneLineRows(*list);
  again_.setSingleShot(true);
  again_.setInterval(kAgainMs);
  QObject::connect(&again_, &QTimer::timeout, [this] { fw::Guard([this] { TryAgain(); }); });
  App().CurrentWindow = this;
  Event_Open();
}

void RosterWindow::RetryWhileHeld(std::function<bool(bool last)> attempt) {
  again_.stop();
  ++lookups_;
  attempt_ = std::move(attempt);
  // As many tries as a statement's wait for a held file would take; the first one now.
  triesLeft_ = std::max(1, fw::Database::DefaultBusyTimeout() / kAgainMs);
  TryAgain();
}

void RosterWindow::TryAgain() {
  if (IsClosing() || !attempt_) return;
  const int triesLeft = --triesLeft_;
  const int lookup = lookups_;
  const auto attempt = attempt_;  // kept while it runs: it may start a look-up of its own
  const bool held = attempt(triesLeft <= 0);
  if (held && triesLeft > 0 && lookup == lookups_ && !IsClosing()) again_.start();
  ShowPointer(working_);
}

void RosterWindow::ShowPointer(bool working) {
  working_ = working;
  fw::SetBusyPointer(*this, working_ || again_.isActive());
}

}  // namespace rostavel
