#pragma once
// Every routine of module Scripts, for callers that use several of them.
#include "tallovar/onair/Animations.h"
#include "tallovar/onair/Clock.h"
#include "tallovar/onair/ColorItem.h"
#include "tallovar/onair/Lowerthird.h"
#include "tallovar/onair/Periods.h"
#include "tallovar/onair/Placement.h"
#include "tallovar/onair/SyncPopup.h"
#include "tallovar/onair/TextFitting.h"
