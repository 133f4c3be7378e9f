#include "tallovar/shell/ChangeSport.h"

#include <QScopeGuard>

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/onair/wdw_Scoreboard.h"
#include "tallovar/shell/FormPieces.h"
#include "tallovar/shell/wdw_SelectSport.h"

namespace {

// Gives the new set-up window the game that ends: names and places as shown
// on air, the game's colours. The on-air texts are read only from an open
// on-air window; none is opened just to read its design texts.
void CopyGameInto(wdw_SelectSport& setUp) {
  auto* onAir = fw::IfOpen<wdw_Scoreboard>();
  auto onAirText = [onAir](const char* name) { return fw::Shown(onAir->Get<fw::Label>(name).Text()); };
  if (onAir) {
    setUp.Get<fw::ComboBox>("edit_home").SetText(onAirText("txt_homeFS"));
    setUp.Get<fw::EditField>("edit_homeshort").SetText(onAirText("txt_home"));
  }
  setUp.Get<fw::Shape>("btn_homecolor").SetFillColor(Scripts::HomeColor);
  if (onAir) {
    setUp.Get<fw::ComboBox>("edit_away").SetText(onAirText("txt_awayFS"));
    setUp.Get<fw::EditField>("edit_awayshort").SetText(onAirText("txt_away"));
  }
  setUp.Get<fw::Shape>("btn_awaycolor").SetFillColor(Scripts::AwayColor);
  if (onAir) {
    setUp.Get<fw::ComboBox>("cbx_venue").SetText(onAirText("txt_locationFS"));
    setUp.Get<fw::ComboBox>("cbx_network").SetText(onAirText("txt_networkFS"));
  }
}

}  // namespace

void RunChangeSport() {
  // One at a time: the command given again while its confirmation is open does nothing.
  static bool running = false;
  if (running) return;
  running = true;
  const auto done = qScopeGuard([] { running = false; });

  fw::Window* favorites = nullptr;
  bool setUpOpen = false;
  for (int i = 0; i < fw::WindowCount(); ++i) {
    fw::Window* window = fw::WindowAt(i);
    if (fw::SameText(window->Title(), "Set Favorites")) favorites = window;
    if (fw::SameText(window->Title(), "Select Sport")) {
      setUpOpen = true;
      break;
    }
  }

  if (favorites) {
    favorites->Close();
    fw::Single<wdw_SelectSport>().Show();
    return;
  }
  if (fw::WindowCount() == 0) {
    fw::Single<wdw_SelectSport>().Show();
    return;
  }
  if (setUpOpen || !Confirm("Are you sure you want to change sports or alter game information? ",
                            "The time and score will automatically reset if you choose to proceed!", "OK"))
    return;

  auto& setUp = fw::Single<wdw_SelectSport>();
  setUp.Show();
  fw::Window* console = Scripts::CurrentWindow.get();
  if (!console) return;
  CopyGameInto(setUp);
  console->Close();
}
