#pragma once
#include "companion/RosterWindow.h"

namespace rostavel {

// "Select Options": the first window and the way back after Change Sport. The user
// picks a sport and opens the entry window or the search window for it.
class wdw_selectsport : public RosterWindow {
 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  void btn_addplayerinformation_Action();
  void BevelButton1_Action();
  template <class W>
  void OpenForChosenSport();
};

}  // namespace rostavel
