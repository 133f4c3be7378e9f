// A sport the layer table does not list reaching up into the shell.
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/shell/Sports.h"
