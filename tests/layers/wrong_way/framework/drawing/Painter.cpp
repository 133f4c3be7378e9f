// What is drawn reaching up into the game's shell by a path that climbs out of the framework.
#include "framework/base/../../tallovar/shell/Sports.h"
