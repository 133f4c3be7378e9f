// The database reaching into a window by paths that climb out of a folder it may
// use, from its own folder and from the repository root, beside one that lands in
// the framework's base.
#include "../base/Failure.h"
#include "../windows/Window.h"
#include "framework/base/../windows/Window.h"
