/*
 * Screen count and widths come from Qt's screen list unless a fake count above zero is set, which
 * then decides both.
 */
#include "framework/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace fw {
namespace {
int fakeCount = 0;
int fakeWidth = 0;
}  // namespace

int ScreenCount() { return fakeCount > 0 ? fakeCount : int(QGuiApplication::screens().size()); }

int ScreenWidth(int index) {
  // While faked, every index, even one out of range, gets the main width.
  if (fakeCount > 0) return fakeWidth;
  const auto screens = QGuiApplication::screens();
  if (index < 0 || index >= screens.size()) return 0;
  return screens[index]->geometry().width();
}

void testing::SetScreens(int count, int mainWidth) {
  fakeCount = count;
  fakeWidth = mainWidth;
}

}  // namespace fw
