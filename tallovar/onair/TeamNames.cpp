/*
 * Writes a game's team names, colours, venue and network onto the on-air window. Each side goes
 * through PresentSide with a Side record of its label and tile names. Each pair of team labels is
 * then brought to one common size. Every text is set literally and then fitted to its label from a
 * starting size.
 */
#include "tallovar/onair/TeamNames.h"

#include <algorithm>

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/onair/ColorItem.h"
#include "tallovar/onair/TextFitting.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace Scripts {
namespace {

// One side's labels and colour tiles on the strip and the two boards.
struct Side {
  const char* strip;
  const char* boardFS;
  const char* boardCom;
  const char* tile;
  const char* tileFS;
  const char* tileCom;
};

const Side kHome{"txt_home",      "txt_homeFS",       "txt_homecom",
                 "cvs_homecolor", "cvs_fs_homecolor", "cvs_commercial_homecolor"};
const Side kAway{"txt_away",      "txt_awayFS",       "txt_awaycom",
                 "cvs_awaycolor", "cvs_fs_awaycolor", "cvs_commercial_awaycolor"};

// Looks a label up by name on the window fw::Single returns, at every call.
fw::Label& OnAir(const char* name) { return fw::Single<wdw_Scoreboard>().Get<fw::Label>(name); }

void PresentSide(const Side& side, const QString& fullName, const QString& shortName, const QColor& colour) {
  // Names as typed show exactly: an "&" is no access mark here.
  OnAir(side.strip).SetText(fw::Literal(fw::Uppercase(shortName)));
  OnAir(side.boardCom).SetText(fw::Literal(fullName));
  OnAir(side.boardFS).SetText(fw::Literal(fullName));

  auto& onAir = fw::Single<wdw_Scoreboard>();
  // Each tile is coloured through its own page's mask.
  ColorItem(Pictures::mask_scorebar_team(), colour, onAir.Get<fw::Canvas>(side.tile));
  ColorItem(Pictures::mask_FS_team(), colour, onAir.Get<fw::Canvas>(side.tileFS));
  ColorItem(Pictures::mask_commercial_team(), colour, onAir.Get<fw::Canvas>(side.tileCom));

  ResizeText(OnAir(side.strip), 32);
  ResizeText(OnAir(side.boardFS), 57);
  // The full-screen name drops 3 below its fit, with a floor of kSmallestOnAirSize. A fit of 57
  // gives 54; a fit of 2 gives 1.
  OnAir(side.boardFS).SetTextSize(std::max<double>(kSmallestOnAirSize, OnAir(side.boardFS).TextSize() - 3));
  ResizeText(OnAir(side.boardCom), 33);
}

// Both labels end at the smaller of their two sizes.
void CommonSize(const char* home, const char* away) {
  // Must run after both PresentSide calls, since it reads both fitted sizes.
  const double size = std::min(OnAir(home).TextSize(), OnAir(away).TextSize());
  OnAir(home).SetTextSize(size);
  OnAir(away).SetTextSize(size);
}

}  // namespace

void PresentTeamsOnAir(const GameTeams& teams) {
  PresentSide(kHome, teams.home, teams.homeShort, teams.homeColor);
  PresentSide(kAway, teams.away, teams.awayShort, teams.awayColor);
  CommonSize("txt_home", "txt_away");
  CommonSize("txt_homeFS", "txt_awayFS");
  CommonSize("txt_homecom", "txt_awaycom");
  // The venue and the board network are fitted from 30, the commercial network from 21.
  OnAir("txt_locationFS").SetText(fw::Literal(teams.venue));
  ResizeText(OnAir("txt_locationFS"), 30);
  OnAir("txt_networkFS").SetText(fw::Literal(teams.network));
  ResizeText(OnAir("txt_networkFS"), 30);
  OnAir("txt_networkcom").SetText(fw::Literal(teams.network));
  ResizeText(OnAir("txt_networkcom"), 21);
}

}  // namespace Scripts
