#include "companion/RosterWindow.h"

#include <QCoreApplication>
#include <QTimer>

#include "companion/Rostavel.h"
#include "framework/ControlTools.h"
#include "framework/Controls.h"
#include "framework/Guard.h"

namespace rostavel {

void RosterWindow::OnOpen() {
  // Rostavel's lists are tables of short texts: one line a row.
  for (const auto& control : Controls())
    if (auto* list = dynamic_cast<fw::ListBox*>(control.get())) fw::SetOneLineRows(*list);
  App().CurrentWindow = this;
  Event_Open();
}

void RosterWindow::OnClose() {
  // Looked at once the closing handler is over: Change Sport and the selection window's
  // buttons open the next window before that.
  QTimer::singleShot(0, QCoreApplication::instance(), [] {
    fw::Guard([] {
      if (fw::WindowCount() == 0 && App().LastWindowClosed) App().LastWindowClosed();
    });
  });
}

}  // namespace rostavel
