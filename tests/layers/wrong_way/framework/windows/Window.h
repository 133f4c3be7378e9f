// The framework reaching up into the game.
#include "tallovar/base/Scripts.h"
