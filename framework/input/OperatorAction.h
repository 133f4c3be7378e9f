#pragma once
// The action the operator asked for that is being handled: a click, a key the
// window acts on, a row chosen from a list. Typing into a field is not one, nor is
// what runs from a timer or from an answer of the work queue. A handler that
// fails tells it once in each such action, and once only in what runs on its own.

namespace fw {

// Marks what runs during its life as one action of the operator; inside another,
// it belongs to that one.
class OperatorAction {
 public:
  OperatorAction();
  ~OperatorAction();
  OperatorAction(const OperatorAction&) = delete;
  OperatorAction& operator=(const OperatorAction&) = delete;

  // The number of the action being handled, each action's its own; 0 while none is.
  static int Current();
  // The number of the latest action begun, handled or being handled; 0 before the first.
  static int Latest();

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
