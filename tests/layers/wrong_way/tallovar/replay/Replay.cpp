// A folder that is no layer.
#include "framework/controls/Controls.h"
