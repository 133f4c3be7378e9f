// An on-air routine reaching up into a console, and one keeping to its layers.
#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/core/ScoreConsole.h"
