// The lower third the operator types: a number or position, the team, a top
// row and either one bottom line or three or four statistics. The preview
// mirrors every input at once; the on-air lower third takes them when it is
// put up and keeps them until it is put up again.
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "tallovar/base/Captions.h"
#include "tallovar/base/Pictures.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/consoles/basic/wdw_ScoreControl.h"
#include "tallovar/onair/ColorItem.h"
#include "tallovar/onair/Lowerthird.h"
#include "tallovar/onair/TextFitting.h"
#include "tallovar/onair/wdw_Scoreboard.h"

namespace {

// Each entry field, its preview label, its on-air label and the largest text
// size that label is fitted from.
struct TypedLine {
  const char* input;
  const char* preview;
  const char* onAir;
  int size;
};

const TypedLine kTypedLines[] = {
    {"edit_bottom", "txt_prebot", "txt_bot", 24}, {"edit_h1", "txt_preh1", "txt_h1", 18},
    {"edit_h2", "txt_preh2", "txt_h2", 18},       {"edit_h3", "txt_preh3", "txt_h3", 18},
    {"edit_h4", "txt_preh4", "txt_h4", 18},       {"edit_stat1", "txt_pres1", "txt_s1", 24},
    {"edit_stat2", "txt_pres2", "txt_s2", 24},    {"edit_stat3", "txt_pres3", "txt_s3", 24},
    {"edit_stat4", "txt_pres4", "txt_s4", 24},
};

}  // namespace

void wdw_ScoreControl::BindLowerThird() {
  Get<fw::EditField>("edit_numpos").TextChange = [this] { CopyToPreview("edit_numpos", "txt_prepos"); };
  Get<fw::ComboBox>("cbx_toprow").Change = [this] { CopyToPreview("cbx_toprow", "txt_prename"); };
  for (const TypedLine& line : kTypedLines)
    Get<fw::EditField>(line.input).TextChange = [this, line] { CopyToPreview(line.input, line.preview); };
  Bind(&fw::PopupMenu::Change, "popm_graphictype", this, &wdw_ScoreControl::popm_graphictype_Change);
}

void wdw_ScoreControl::CopyToPreview(const char* input, const char* preview) {
  const fw::Control& control = Find(input);
  const auto* box = dynamic_cast<const fw::ComboBox*>(&control);
  const QString text = box ? box->Text() : dynamic_cast<const fw::EditField&>(control).Text();
  Get<fw::Label>(preview).SetText(fw::Literal(text));
}

// Hidden inputs keep their texts; the on-air layout decides what shows.
void wdw_ScoreControl::popm_graphictype_Change() {
  const QString type = Get<fw::PopupMenu>("popm_graphictype").Text();
  const int statistics = fw::SameText(type, "Blank")     ? 0
                         : fw::SameText(type, "3 Stats") ? 3
                         : fw::SameText(type, "4 Stats") ? 4
                                                         : -1;
  if (statistics < 0) return;
  const auto show = [this](std::initializer_list<const char*> names, bool visible) {
    for (const char* name : names) Find(name).SetVisible(visible);
  };
  show({"txt_numpos", "edit_numpos", "txt_player", "cbx_toprow"}, true);
  show({"txt_bottomrow", "edit_bottom"}, statistics == 0);
  show({"group_stats"}, statistics > 0);
  if (statistics > 0) show({"edit_h4", "edit_stat4"}, statistics == 4);
  show({"txt_prebot"}, statistics == 0);
  show({"txt_preh1", "txt_preh2", "txt_preh3", "txt_pres1", "txt_pres2", "txt_pres3"}, statistics > 0);
  show({"txt_preh4", "txt_pres4"}, statistics == 4);
}

void wdw_ScoreControl::Stats() {
  wdw_Scoreboard& onAir = OnAir();
  auto& lowerThird = onAir.Get<fw::Canvas>("lowerthird");
  if (!Reads("btn_stats", caption::Show)) {
    lowerThird.SetVisible(false);
    SetCaption("btn_stats", caption::Show);
    return;
  }
  // With the strip hidden, a faded-out commercial board may still hold the screen.
  if (Reads("btn_hidescoreboard", caption::ShowScoreboard) && Reads("btn_fadescore", caption::FadeInScore) &&
      Reads("btn_deadtime", caption::DeadTimeOn))
    boards_.ShowPage(ConsoleBoards::kStripPage);

  DressLowerThird(Get<fw::EditField>("edit_numpos").Text(), Get<fw::ComboBox>("cbx_toprow").Text());
  for (const TypedLine& line : kTypedLines) {
    auto& label = onAir.Get<fw::Label>(line.onAir);
    label.SetText(fw::Literal(Get<fw::EditField>(line.input).Text()));
    Scripts::ResizeText(label, line.size);
  }

  const QString type = Get<fw::PopupMenu>("popm_graphictype").Text();
  if (fw::SameText(type, "4 Stats")) lowerThird.SetBackdrop(Pictures::lt_4());
  if (fw::SameText(type, "3 Stats")) lowerThird.SetBackdrop(Pictures::lt_3());
  if (fw::SameText(type, "Blank")) lowerThird.SetBackdrop(Pictures::lt_basic());
  Scripts::Lowerthird(lowerThird);

  PutLowerThirdUp();
}
