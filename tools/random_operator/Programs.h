#pragma once
// The two programs as the random operator starts them: the application object as
// each main makes it, the first window, the program's own actions, and its check at
// the end of a run. Quitting is the one thing left out: when the last window closes,
// the first one comes back.
#include <QString>
#include <vector>

#include "tools/random_operator/EditorCheck.h"
#include "tools/random_operator/Operator.h"

namespace randomop {

struct Program {
  const char* name;
  void (*start)();
  std::vector<ProgramAction> (*actions)();
  EditorsChecked (*check)();  // at the end of a run: the open editors show what is stored (none: no editors)
};

const Program* FindProgram(const QString& name);
// Both programs, in the order the supervisor starts them.
std::vector<const Program*> Programs();

}  // namespace randomop
