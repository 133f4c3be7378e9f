// An on-air routine reaching up into a console through angle brackets, beside
// library and own headers that keep to the layers.
#include <QString>
#include <framework/controls/Controls.h>
#include <tallovar/consoles/core/ScoreConsole.h>
