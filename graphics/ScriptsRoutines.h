#pragma once
// Every routine of module Scripts, for callers that use several of them.
#include "graphics/Animations.h"
#include "graphics/Clock.h"
#include "graphics/ColorItem.h"
#include "graphics/Lowerthird.h"
#include "graphics/Periods.h"
#include "graphics/Placement.h"
#include "graphics/SyncPopup.h"
#include "graphics/TextFitting.h"
