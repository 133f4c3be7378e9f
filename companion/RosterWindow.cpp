#include "companion/RosterWindow.h"

#include "companion/Rostavel.h"
#include "framework/controls/ControlTools.h"
#include "framework/controls/Controls.h"

namespace rostavel {

void RosterWindow::OnOpen() {
  // Rostavel's lists are tables of short texts: one line a row.
  for (const auto& control : Controls())
    if (auto* list = dynamic_cast<fw::ListBox*>(control.get())) fw::SetOneLineRows(*list);
  App().CurrentWindow = this;
  Event_Open();
}

}  // namespace rostavel
