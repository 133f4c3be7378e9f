#pragma once

namespace fw {

int ScreenCount();
int ScreenWidth(int index);  // 0 is the main screen

namespace testing {
// Pretends that this many screens are attached, the main one this wide (count 0 restores).
void SetScreens(int count, int mainWidth);
}  // namespace testing

}  // namespace fw
