/*
 * Names each piece of art in the catalogue by a key and a resource file, all through
 * common::pictures::Entry, which returns the shared picture. Some entries add a true flag and some
 * add another accessor of this catalogue as their mask. The three lower thirds share lt.jpg and
 * the mask_lt mask but carry different keys, so each is an object of its own.
 */
#include "tallovar/base/Pictures.h"

namespace Pictures {

using common::pictures::Entry;

// The two sport pictures are the only entries passing true.
fw::PicturePtr basketball() { return Entry("basketball", "basketball.gif", true); }
fw::PicturePtr football() { return Entry("football", "football.gif", true); }
fw::PicturePtr scorebar() { return Entry("scorebar", "scorebar.jpg"); }
fw::PicturePtr scorebar_half() { return Entry("scorebar_half", "scorebar_half.jpg"); }
fw::PicturePtr mask_scorebar_team() { return Entry("mask_scorebar_team", "mask_scorebar_team.jpg"); }
// lt_basic, lt_3 and lt_4 differ only in key; the mask is passed as the accessor itself, not as
// its picture.
fw::PicturePtr lt_basic() { return Entry("lt_basic", "lt.jpg", false, mask_lt); }
fw::PicturePtr lt_3() { return Entry("lt_3", "lt.jpg", false, mask_lt); }
fw::PicturePtr lt_4() { return Entry("lt_4", "lt.jpg", false, mask_lt); }
fw::PicturePtr mask_lt() { return Entry("mask_lt", "mask_lt.jpg"); }
fw::PicturePtr mask_lt_bot() { return Entry("mask_lt_bot", "mask_lt_bot.jpg"); }
fw::PicturePtr FS() { return Entry("FS", "FS.jpg"); }
fw::PicturePtr mask_FS_team() { return Entry("mask_FS_team", "mask_FS_team.jpg"); }
// The one entry read from a PNG file.
fw::PicturePtr mask_lt_top() { return Entry("mask_lt_top", "mask_lt_top.png"); }
fw::PicturePtr mask_commercial() { return Entry("mask_commercial", "mask_commercial.jpg"); }
fw::PicturePtr mask_commercial_team() { return Entry("mask_commercial_team", "mask_commercial_team.jpg"); }
// Masked by mask_commercial; mask_commercial_team is not passed as a mask by any entry here.
fw::PicturePtr commercial() { return Entry("commercial", "commercial.jpg", false, mask_commercial); }
fw::PicturePtr infobar() { return Entry("infobar", "infobar.jpg"); }
fw::PicturePtr yardage() { return Entry("yardage", "yardage.jpg"); }
fw::PicturePtr swipe() { return Entry("swipe", "swipe.jpg"); }
fw::PicturePtr flag() { return Entry("flag", "flag.jpg"); }

}  // namespace Pictures
