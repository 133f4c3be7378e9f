/*
 * Copies a new game's team names and colours from the set-up window onto the on-air scoreboard's
 * three pages and onto the sport's console, then fits the texts. PresentTeams runs PresentSide for
 * home, then for away, so both sides' texts are sized before CommonSize gives each pair one size.
 * Venue and network follow, and the loading window closes last. BasicNames is the entry for the
 * console reached through wdw_ScoreControl.
 */
#include "graphics/TeamNames.h"

#include "consoles/core/wdw_ScoreControl.h"
#include "framework/Controls.h"
#include "framework/Text.h"
#include "graphics/ColorItem.h"
#include "graphics/Scripts.h"
#include "graphics/TextFitting.h"
#include "onair/wdw_Scoreboard.h"
#include "shell/Pictures.h"
#include "shell/wdw_SelectSport.h"
#include "shell/wdw_loading.h"

namespace Scripts {
namespace {

// The names of one side's controls on the set-up window, on air and on the console.
struct Side {
  const char* fullName;   // set-up combo box
  const char* shortName;  // set-up entry field
  const char* swatch;
  const char* strip;  // on-air labels and tiles
  const char* boardFS;
  const char* boardCom;
  const char* tile;
  const char* tileFS;
  const char* tileCom;
  const char* preview;  // console controls
  const char* timeoutRadio;
  const char* statsRadio;
  const char* buttonPrefix;  // "btn_home" / "btn_Away"
};

const Side kHome{"edit_home",     "edit_homeshort",   "btn_homecolor",
                 "txt_home",      "txt_homeFS",       "txt_homecom",
                 "cvs_homecolor", "cvs_fs_homecolor", "cvs_commercial_homecolor",
                 "txt_Home",      "rbtn_tohome",      "rbtn_statshome",
                 "btn_home"};
const Side kAway{"edit_away",     "edit_awayshort",   "btn_awaycolor",
                 "txt_away",      "txt_awayFS",       "txt_awaycom",
                 "cvs_awaycolor", "cvs_fs_awaycolor", "cvs_commercial_awaycolor",
                 "txt_Away",      "rbtn_toaway",      "rbtn_statsaway",
                 "btn_Away"};

fw::Label& OnAir(const char* name) { return fw::Single<wdw_Scoreboard>().Get<fw::Label>(name); }
wdw_SelectSport& SetUp() { return fw::Single<wdw_SelectSport>(); }
// The short name comes from the set-up entry field, upper-cased, and is read again at each use, so
// every place shows the same text.
QString ShortName(const Side& side) { return fw::Uppercase(SetUp().Get<fw::EditField>(side.shortName).Text()); }
QColor Colour(const Side& side) { return SetUp().Get<fw::Shape>(side.swatch).FillColor(); }

void PresentSide(const Side& side, bool home, fw::Window& (*console)(), const ConsoleTeamControls& controls) {
  OnAir(side.strip).SetText(ShortName(side));
  console().Get<fw::Label>(side.preview).SetText(ShortName(side));
  OnAir(side.boardCom).SetText(SetUp().Get<fw::ComboBox>(side.fullName).Text());
  OnAir(side.boardFS).SetText(SetUp().Get<fw::ComboBox>(side.fullName).Text());

  auto& onAir = fw::Single<wdw_Scoreboard>();
  // Each tile is coloured from its page's mask with the swatch's fill colour.
  ColorItem(Pictures::mask_scorebar_team(), Colour(side), onAir.Get<fw::Canvas>(side.tile));
  ColorItem(Pictures::mask_FS_team(), Colour(side), onAir.Get<fw::Canvas>(side.tileFS));
  ColorItem(Pictures::mask_commercial_team(), Colour(side), onAir.Get<fw::Canvas>(side.tileCom));

  if (controls.timeoutRadios) console().Get<fw::RadioButton>(side.timeoutRadio).SetCaption(ShortName(side));
  auto& stats = console().Get<fw::RadioButton>(side.statsRadio);
  stats.SetCaption(ShortName(side));
  // Only the home call sets the statistics radio, so home ends selected.
  if (home) stats.SetValue(true);

  // Buttons are named prefix + sign + amount. For the home side with short name LIO, btn_homep2
  // gets the caption LIO+2 and btn_homem6 gets LIO-6. The amount 6 is skipped unless the console
  // has six-point buttons.
  for (const char* sign : {"p", "m"})
    for (const char* amount : {"1", "2", "3", "6"}) {
      if (QString(amount) == "6" && !controls.sixPointButtons) continue;
      const QString caption = QString(sign) == "p" ? "+" : "-";
      console()
          .Get<fw::PushButton>(QString(side.buttonPrefix) + sign + amount)
          .SetCaption(ShortName(side) + caption + amount);
    }

  ResizeText(OnAir(side.strip), 32);
  ResizeText(OnAir(side.boardFS), 57);
  // The full-screen board's name ends 3 below the size the fitting gave it.
  OnAir(side.boardFS).SetTextSize(OnAir(side.boardFS).TextSize() - 3);
  ResizeText(OnAir(side.boardCom), 33);
}

// Both labels end at the smaller of their two sizes.
void CommonSize(const char* home, const char* away) {
  // For fitted sizes 30 and 26, both labels end at 26.
  const double size = std::min(OnAir(home).TextSize(), OnAir(away).TextSize());
  OnAir(home).SetTextSize(size);
  OnAir(away).SetTextSize(size);
}

}  // namespace

void PresentTeams(fw::Window& (*console)(), const ConsoleTeamControls& controls) {
  PresentSide(kHome, true, console, controls);
  PresentSide(kAway, false, console, controls);
  // These calls run after both sides, since each pair needs both of its sizes fitted first.
  CommonSize("txt_home", "txt_away");
  CommonSize("txt_homeFS", "txt_awayFS");
  CommonSize("txt_homecom", "txt_awaycom");
  OnAir("txt_locationFS").SetText(Venue);
  ResizeText(OnAir("txt_locationFS"), 30);
  OnAir("txt_networkFS").SetText(Net);
  ResizeText(OnAir("txt_networkFS"), 30);
  OnAir("txt_networkcom").SetText(Net);
  ResizeText(OnAir("txt_networkcom"), 21);
  // Closing comes last, after everything is on air; when no loading window is open, nothing
  // happens.
  if (auto* loading = fw::IfOpen<wdw_loading>()) loading->Close();
}

void BasicNames() {
  // The score-control console has no timeout radios but does have the six-point buttons.
  PresentTeams([]() -> fw::Window& { return fw::Single<wdw_ScoreControl>(); },
               {.timeoutRadios = false, .sixPointButtons = true});
}

}  // namespace Scripts
