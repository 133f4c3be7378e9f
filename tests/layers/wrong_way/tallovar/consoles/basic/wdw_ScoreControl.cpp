// One sport's console reaching sideways into another's.
#include "tallovar/consoles/core/ScoreConsole.h"
#include "tallovar/consoles/football/wdw_ScoreControl_Football.h"
