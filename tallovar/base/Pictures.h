#pragma once
// The picture catalogue: every piece of art, read from the resources folder on
// first use and kept for the run. Each accessor hands out one shared object;
// the three lower thirds are three objects of one file, told apart by identity.
#include "common/SharedPictures.h"
#include "framework/drawing/Picture.h"

namespace Pictures {

fw::PicturePtr basketball();
fw::PicturePtr football();
fw::PicturePtr scorebar();
fw::PicturePtr scorebar_half();
fw::PicturePtr mask_scorebar_team();
fw::PicturePtr lt_basic();
fw::PicturePtr lt_3();
fw::PicturePtr lt_4();
fw::PicturePtr mask_lt();
fw::PicturePtr mask_lt_bot();
fw::PicturePtr FS();
fw::PicturePtr mask_FS_team();
fw::PicturePtr mask_lt_top();
fw::PicturePtr mask_commercial();
fw::PicturePtr mask_commercial_team();
fw::PicturePtr commercial();
fw::PicturePtr infobar();
fw::PicturePtr yardage();
fw::PicturePtr swipe();
fw::PicturePtr flag();
using common::pictures::logo;
using common::pictures::logo_mask;

namespace testing {
using common::pictures::testing::Forget;
}

}  // namespace Pictures
