/*
 * Builds the resizable scoreboard progress window: a caption, a hidden progress wheel, a thread
 * control and a logo canvas from a fixed table. The canvas takes the logo once AddControls has
 * created it.
 */
#include "tallovar/shell/wdw_loading.h"

#include "framework/controls/Controls.h"
#include "tallovar/base/Pictures.h"

namespace {

using fw::Kind;

const fw::ControlSpec kControls[] = {
    {"StaticText1",
     Kind::Label,
     20,
     93,
     260,
     20,
     {{"Text", "Tallovar is generating your scoreboard..."}, {"TextSize", 11}, {"TextAlign", 2}}},
    {"wheel", Kind::ProgressWheel, 133, 171, 34, 35, {{"Visible", false}}},
    {"Thread1", Kind::Thread},
    {"Canvas1", Kind::Canvas, 93, 12, 114, 75},
};

}  // namespace

void wdw_loading::Layout() {
  ApplyRecord({.title = "Loading Scoreboard...", .width = 300, .height = 123, .frame = 2, .liveResize = true});
}

void wdw_loading::CreateControls() {
  AddControls(kControls);
  Get<fw::Canvas>("Canvas1").SetBackdrop(Pictures::logo());
}
