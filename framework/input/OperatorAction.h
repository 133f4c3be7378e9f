#pragma once
// The action the operator asked for that is being handled: a click, a key the
// window acts on, a row chosen from a list. Typing into a field is not one, nor is
// what runs from a timer or from an answer of the work queue. A handler that
// fails tells it once in each such action, and once only in what runs on its own.
class QWidget;

namespace fw {

// Marks what runs during its life as one action of the operator; inside another,
// it belongs to that one.
class OperatorAction {
 public:
  // `window`: the top-level window the operator's click or key reached, if any.
  explicit OperatorAction(const QWidget* window = nullptr);
  ~OperatorAction();
  OperatorAction(const OperatorAction&) = delete;
  OperatorAction& operator=(const OperatorAction&) = delete;

  // The number of the action being handled, each action's its own; 0 while none is.
  static int Current();
  // The number of the latest action begun, handled or being handled; 0 before the first.
  static int Latest();
  // Whether the operator has turned from `window` to another window since action
  // `since` (Latest() then): clicked it, or typed a key that reached it while it was on
  // the screen, and it is on the screen still. A key that reached a window no longer
  // on the screen (typed, on a busy machine, before the window he was to type into
  // came, and handled after) turned him to none.
  static bool TurnedFrom(const QWidget* window, int since);

 private:
  int outer_;
};

// Marks what runs during its life as no action of the operator's, also inside one: a
// timer or a queued call that the event loop runs while an action waits on a box.
class NoOperatorAction {
 public:
  NoOperatorAction();
  ~NoOperatorAction();
  NoOperatorAction(const NoOperatorAction&) = delete;
  NoOperatorAction& operator=(const NoOperatorAction&) = delete;

 private:
  int outer_;
};

}  // namespace fw
