#pragma once
// The pictures both programs show, and the cache every picture catalogue keeps:
// each entry is read from the resources folder on first use and kept for the run,
// one shared object per entry.
#include "framework/drawing/Picture.h"

namespace common::pictures {

using Accessor = fw::PicturePtr (*)();

// Loads an entry once; nullptr when its file cannot be read. `whiteTransparent`
// drops pure white; `mask` is drawn into the picture's mask at the top-left corner.
fw::PicturePtr Entry(const char* name, const char* file, bool whiteTransparent = false, Accessor mask = nullptr);

fw::PicturePtr logo();  // with logo_mask as its mask
fw::PicturePtr logo_mask();

namespace testing {
void Forget();  // drops every cached picture
}

}  // namespace common::pictures
