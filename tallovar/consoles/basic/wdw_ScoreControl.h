#pragma once
#include <cstdint>

#include "tallovar/base/MainMenu.h"
#include "tallovar/consoles/core/ScoreConsole.h"

// The general-sport console ("Basic"): the shared console core plus a lower
// third typed in by the operator.
class wdw_ScoreControl : public ScoreConsole, public MenuItemAccessors<wdw_ScoreControl> {
 public:
  int32_t num = -1;
  int32_t num1 = -1;
  int32_t ResetTime = 0;

  void Stats() override;

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  bool OnKeyDown(const QString& key) override;
  void OnEnableMenuItems() override;

 private:
  void _CreateControls0();
  void _CreateControls1();
  void BindLowerThird();

  void popm_graphictype_Change();
  // Each typed input mirrors itself in its preview label.
  void CopyToPreview(const char* input, const char* preview);
};
