// A folder that is no layer.
#include "framework/Controls.h"
