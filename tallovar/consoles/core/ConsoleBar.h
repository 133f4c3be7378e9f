#pragma once
// The information bar above the score strip and its three users: the
// sponsor, a player statistic and the timeouts. It carries one text at a
// time; the captions of btn_sponsor, btn_stats and btn_to say which, and the
// bar's step routine chooses the direction of each slide from the bar itself.
#include <QString>

#include "tallovar/consoles/core/ConsolePart.h"

class ConsoleBar : ConsolePart {
 public:
  explicit ConsoleBar(fw::Window& console) : ConsolePart(console) {}

  // The bar's slide is under way.
  bool Moving() const;
  void Slide();
  // btn_sponsor offers "Show": only then is the sponsor in for sure; a
  // press takes in any other caption, and only "Hide" counts as a text out
  // in the bar.
  bool SponsorIn() const;
  bool SponsorOut() const;
  // btn_stats "Hide" while no lower third is on air.
  bool StatisticIn() const;
  bool TimeoutsIn() const;
  bool InUse() const;
  // Takes whatever is in the bar back, and every caption says so.
  void TakeIn();
  // The captions say every bar graphic is in.
  void CaptionsIn();

  void TakeSponsorIn();
  // The sponsor chosen in cbx_sponsor goes out; another text in the bar goes
  // back first, and the next press brings the sponsor out.
  void SendSponsor();
  void TakeTimeoutsIn();
  void SendTimeouts(const QString& text);
};
