#include "framework/windows/Screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace fw {
namespace {
int fakeCount = 0;
int fakeWidth = 0;
}  // namespace

int ScreenCount() { return fakeCount > 0 ? fakeCount : int(QGuiApplication::screens().size()); }

// In the coordinates windows are placed in: on a scaled desktop Qt keeps each
// screen's corner where its device pixels put it, so a screen at the right of
// this one begins at its width in device pixels.
int ScreenWidth(int index) {
  if (fakeCount > 0) return fakeWidth;
  const auto screens = QGuiApplication::screens();
  if (index < 0 || index >= screens.size()) return 0;
  return qRound(screens[index]->geometry().width() * screens[index]->devicePixelRatio());
}

void testing::SetScreens(int count, int mainWidth) {
  fakeCount = count;
  fakeWidth = mainWidth;
}

}  // namespace fw
