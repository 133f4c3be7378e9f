/*
 * Builds the About window from a fixed control table and puts the shared logo on its canvas. When
 * the window opens, the label's fixed version text is replaced with the application's three
 * version numbers.
 */
#include "companion/wdw_about.h"

#include "common/SharedPictures.h"
#include "companion/Rostavel.h"
#include "framework/controls/Controls.h"

namespace rostavel {
namespace {

using fw::Kind;

const fw::ControlSpec kControls[] = {
    {"StaticText1", Kind::Label, 0, 108, 256, 27, {{"Text", "Rostavel"}, {"TextAlign", 2}, {"Bold", true}}},
    {"txt_version",
     Kind::Label,
     0,
     135,
     256,
     27,
     {{"Text", "Version 2.0"}, {"TextAlign", 2}, {"TextSize", 10}, {"Bold", true}}},
    {"Canvas1", Kind::Canvas, 72, 26, 112, 82},
};

}  // namespace

void wdw_about::Layout() {
  ApplyRecord({.title = "About Rostavel", .width = 256, .height = 258, .frame = 3, .placement = 2});
}

void wdw_about::CreateControls() {
  AddControls(kControls);
  Get<fw::Canvas>("Canvas1").SetBackdrop(common::pictures::logo());
}

void wdw_about::Event_Open() {
  const Rostavel& app = App();
  // Runs on every open, so the version shown comes from the application object and not from the
  // "Version 2.0" in the table.
  Get<fw::Label>("txt_version")
      .SetText(QString("Version %1.%2.%3").arg(app.MajorVersion()).arg(app.MinorVersion()).arg(app.BugVersion()));
}

}  // namespace rostavel
