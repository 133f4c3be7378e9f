#include "tallovar/base/Captions.h"
#include "tallovar/onair/wdw_Scoreboard.h"

#include "framework/controls/Controls.h"
#include "framework/windows/Screens.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/onair/Animations.h"
#include "tallovar/onair/Clock.h"
#include "tallovar/onair/TextFitting.h"

namespace {
constexpr int kKeyLowerF = 102;
constexpr int kKeyEscape = 27;
}  // namespace

void wdw_Scoreboard::Layout() {
  SetMenuBar(&MainMenu::Instance());
  ApplyRecord({.title = "Scoreboard",
               .width = 800,
               .height = 600,
               .composite = true,
               .placement = 4,
               .backColor = QColor(0x00, 0xFF, 0x00),
               .hasMenuBar = false,  // the whole window is the picture keyed over video
               .paintsFirst = true,
               .smallestText = Scripts::kSmallestOnAirSize,  // on air a text shrinks as its own fitting says
               .unscaled = true,  // the keyer takes 800 x 600 pixels, whatever the desktop's scaling
               .bypassCompositor = true});  // and takes them as drawn, with no compositor's fade or shadow
}

void wdw_Scoreboard::Event_Open() {
  Scripts::refresh = 0;  // a wipe cut short by a closed window must not spoil the next one
  PrepareCommercialSoon();
  if (fw::ScreenCount() > 1) GoFullScreen();
}

void wdw_Scoreboard::GoFullScreen() {
  if (fw::ScreenCount() > 1)
    SetFullScreenAt(fw::ScreenWidth(0) + 100, 0);
  else
    SetFullScreen(true);
}

bool wdw_Scoreboard::OnKeyDown(const QString& key) {
  const int code = key.isEmpty() ? 0 : key.at(0).unicode();
  if (code == kKeyLowerF) {
    GoFullScreen();
    SetConsoleFullScreenCaption(caption::ExitFullScreen);
  } else if (code == kKeyEscape) {
    SetFullScreen(false);
    SetLeft(100);
    SetTop(100);
    SetConsoleFullScreenCaption(caption::FullScreen);
  }
  return false;
}

// The game lives on this window and the keyer takes its picture: while the
// game's console is open, the close box leaves it on air. Ending the game is
// the console's to do (its closing closes the air), as is quitting.
bool wdw_Scoreboard::CancelClose() {
  return registry::IfOpen(registry::Role::Console, Scripts::wdw_control) != nullptr;
}

// A window manager's own key may take the air in or out of full screen: the
// console's caption follows.
void wdw_Scoreboard::OnFullScreenChanged() {
  SetConsoleFullScreenCaption(FullScreen() ? caption::ExitFullScreen : caption::FullScreen);
}

// The console's caption records the full-screen state; a console that is not
// open has nothing to record it in.
void wdw_Scoreboard::SetConsoleFullScreenCaption(const QString& caption) {
  if (fw::Window* console = registry::IfOpen(registry::Role::Console, Scripts::wdw_control))
    console->Get<fw::PushButton>("btn_FullScreen").SetCaption(caption);
}

void wdw_Scoreboard::timer_swipe_Action() { Scripts::Swipe(swipetext); }
void wdw_Scoreboard::SecondsTimer_Action() { Scripts::Clock(); }
void wdw_Scoreboard::timer_bar_Action() { Scripts::Bar(); }
void wdw_Scoreboard::timer_dropdown_Action() { Scripts::DropDown(); }
