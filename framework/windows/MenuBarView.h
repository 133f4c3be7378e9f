#pragma once

class QMenuBar;
class QWidget;

namespace fw {
class MenuBar;

// A window's visible menu bar, mirroring the shared menu tree.
QMenuBar* MakeMenuBarView(MenuBar& bar, QWidget* parent);
}  // namespace fw
