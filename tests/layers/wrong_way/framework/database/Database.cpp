// The database reaching into a window, beside a folder of the framework it may use.
#include "framework/base/Failure.h"
#include "framework/windows/Window.h"
