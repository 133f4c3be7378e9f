#include "framework/input/OperatorAction.h"

namespace fw {
namespace {
int current = 0;  // on the event loop only
int last = 0;
}  // namespace

OperatorAction::OperatorAction() : outer_(current) {
  if (current == 0) current = ++last;
}

OperatorAction::~OperatorAction() { current = outer_; }

NoOperatorAction::NoOperatorAction() : outer_(current) { current = 0; }

NoOperatorAction::~NoOperatorAction() { current = outer_; }

int OperatorAction::Current() { return current; }
int OperatorAction::Latest() { return last; }

}  // namespace fw
