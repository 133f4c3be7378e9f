/*
 * Builds the about box from a fixed table of labels and a logo canvas. Layout sets the shared menu
 * bar and the window record. CreateControls adds the table first, because the canvas must exist
 * before it gets the logo. Event_Open then rewrites the version line from the running application.
 */
#include "tallovar/shell/wdw_about.h"

#include "framework/app/Application.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Pictures.h"

namespace {

using fw::Kind;

const fw::ControlSpec kControls[] = {
    {"StaticText1", Kind::Label, 0, 108, 256, 27, {{"Text", "Tallovar"}, {"TextAlign", 2}, {"Bold", true}}},
    {"txt_version",
     Kind::Label,
     0,
     135,
     256,
     27,
     {{"Text", "Version 1.2"}, {"TextAlign", 2}, {"TextSize", 10}, {"Bold", true}}},
    {"StaticText3",
     Kind::Label,
     0,
     164,
     256,
     27,
     {{"Text", "Tallovar is made by the Tallovar developers."}, {"TextAlign", 2}, {"TextSize", 10}}},
    {"StaticText4",
     Kind::Label,
     0,
     191,
     256,
     26,
     {{"Text", "All rights reserved."}, {"TextAlign", 2}, {"TextSize", 10}}},
    {"StaticText5", Kind::Label, 0, 218, 256, 26, {{"Text", "tallovar.example"}, {"TextAlign", 2}, {"TextSize", 10}}},
    {"Canvas1", Kind::Canvas, 72, 25, 112, 81},
};

}  // namespace

void wdw_about::Layout() {
  SetMenuBar(&MainMenu::Instance());
  ApplyRecord({.title = "About Tallovar", .width = 256, .height = 258, .frame = 3, .placement = 2});
}

void wdw_about::CreateControls() {
  AddControls(kControls);
  Get<fw::Canvas>("Canvas1").SetBackdrop(Pictures::logo());
}

void wdw_about::Event_Open() {
  const auto* app = fw::Application::Current();
  // Major 1, minor 2 and bug 3 give "Version 1.2.3"; with no current application the line reads
  // "Version 0.0.0". The table's "Version 1.2" shows only until the window opens.
  const QString version =
      app ? QString("%1.%2.%3").arg(app->MajorVersion()).arg(app->MinorVersion()).arg(app->BugVersion())
          : QString("0.0.0");
  Get<fw::Label>("txt_version").SetText("Version " + version);
}
