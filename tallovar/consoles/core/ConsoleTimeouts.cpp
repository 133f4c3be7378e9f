/*
 * Keeps each team's timeouts as the text of a label on the console, bounded by the perTeam_ count
 * that Bind stores. Step and Refill parse and rewrite that text on every press. The arrow and
 * refill handlers capture this, so they stay valid only as long as the part does.
 */
#include "tallovar/consoles/core/ConsoleTimeouts.h"

#include <utility>

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"

void ConsoleTimeouts::Bind(int perTeam) {
  perTeam_ = perTeam;
  // With zero per team nothing is bound, and Step would allow only 0 anyway.
  if (perTeam_ == 0) return;
  const struct {
    const char* arrow;
    const char* counter;
    int step;
  } arrows[] = {
      {"PopupArrow1", "to_home", -1},
      {"PopupArrow2", "to_home", 1},
      {"PopupArrow3", "to_away", -1},
      {"PopupArrow4", "to_away", 1},
  };
  // PopupArrow1 and PopupArrow3 take one off a counter, while PopupArrow2 and PopupArrow4 add one.
  for (const auto& [arrow, counter, step] : arrows)
    console_.Get<fw::Arrow>(arrow).MouseDown = [this, counter, step](int, int) {
      Step(counter, step);
      return false;
    };
  for (const auto& [button, counter] : {std::pair{"BevelButton1", "to_home"}, std::pair{"BevelButton2", "to_away"}})
    console_.Get<fw::PushButton>(button).Action = [this, counter] { Refill(counter); };
}

bool ConsoleTimeouts::BothChosen() const { return console_.Get<fw::RadioButton>("rbtn_toboth").Value(); }

bool ConsoleTimeouts::HomeChosen() const { return console_.Get<fw::RadioButton>("rbtn_tohome").Value(); }

QString ConsoleTimeouts::Left(bool home) const { return console_.Get<fw::Label>(home ? "to_home" : "to_away").Text(); }

void ConsoleTimeouts::TakeChosen() {
  if (!BothChosen()) Step(HomeChosen() ? "to_home" : "to_away", -1);
}

void ConsoleTimeouts::Refill(const char* counter) {
  console_.Get<fw::Label>(counter).SetText(QString::number(perTeam_));
}

void ConsoleTimeouts::Step(const char* counter, int step) {
  auto& label = console_.Get<fw::Label>(counter);
  // For example, a label showing "3" with step -1 becomes "2". At "0" a step of -1 gives -1, which
  // is out of range, so the label stays as it is.
  const int count = fw::ToInt32(fw::Val(label.Text())) + step;
  if (count >= 0 && count <= perTeam_) label.SetText(QString::number(count));
}

QString ConsoleTimeouts::RemainingText() const {
  const auto text = [this](const char* label) { return console_.Get<fw::Label>(label).Text(); };
  // The away team comes first, each side labelled by its preview short name.
  return "Timeouts Remaining: " + text("txt_Away") + " " + text("to_away") + " | " + text("txt_Home") + " " +
         text("to_home");
}
