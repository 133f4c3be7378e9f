#pragma once

namespace fw {

int ScreenCount();
// 0 is the main screen; a screen at its right begins this far right of its left edge.
int ScreenWidth(int index);

namespace testing {
// Pretends that this many screens are attached, the main one this wide (count 0 restores).
void SetScreens(int count, int mainWidth);
}  // namespace testing

}  // namespace fw
