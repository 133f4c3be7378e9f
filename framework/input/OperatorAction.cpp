#include "framework/input/OperatorAction.h"

#include <QPointer>
#include <QWidget>
#include <deque>

namespace fw {
namespace {
int current = 0;  // on the event loop only
int last = 0;

// The latest actions that reached a window on the screen, and that window: enough
// to answer for the few actions of one window's coming to the screen.
struct Reached {
  int action;
  QPointer<const QWidget> window;
};
std::deque<Reached> reached;
constexpr size_t kReachedKept = 64;
}  // namespace

OperatorAction::OperatorAction(const QWidget* window) : outer_(current) {
  if (current != 0) return;
  current = ++last;
  if (!window || !window->isVisible()) return;
  reached.push_back({current, window});
  if (reached.size() > kReachedKept) reached.pop_front();
}

OperatorAction::~OperatorAction() { current = outer_; }

NoOperatorAction::NoOperatorAction() : outer_(current) { current = 0; }

NoOperatorAction::~NoOperatorAction() { current = outer_; }

int OperatorAction::Current() { return current; }
int OperatorAction::Latest() { return last; }

bool OperatorAction::TurnedFrom(const QWidget* window, int since) {
  // Older than all that is kept: he has done much since.
  if (reached.size() == kReachedKept && since < reached.front().action) return true;
  for (const Reached& action : reached)
    if (action.action > since && action.window && action.window != window && action.window->isVisible()) return true;
  return false;
}

}  // namespace fw
