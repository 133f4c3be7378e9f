#pragma once
#include <QColor>
#include <QString>
#include <optional>

#include "framework/drawing/TextFit.h"

namespace fw {

// The stored record a window is built from.
struct WindowRecord {
  QString title;
  int width = 300;
  int height = 300;
  int frame = 0;  // 0 document, 2 modal dialog, 3 floating, 9 metal
  bool composite = false;
  int placement = 0;  // 0 default, 2 centred on the main screen, 4 staggered
  std::optional<QColor> backColor = std::nullopt;
  bool closeButton = true;
  bool minimizeButton = true;
  bool maximizeButton = false;
  bool resizable = false;
  bool liveResize = false;
  int minWidth = 64, minHeight = 64, maxWidth = 32000, maxHeight = 32000;
  bool visible = true;
  bool fullScreen = false;
  bool menuBarVisible = true;
  // False: the window never shows a menu bar, its whole area is content; the
  // menu shortcuts still work while it is in front.
  bool hasMenuBar = true;
  // True: what an operator's action changes here is painted the moment the
  // action has been handled, before any other window repaints (the on-air
  // window, which must not wait behind the repaint of the button clicked).
  bool paintsFirst = false;
  // The smallest size its controls draw a text at: a text that does not fit at it is
  // broken into lines or shortened (see TextFit.h).
  int smallestText = kLegibleTextSize;
  // True: width and height are device pixels, and the window and every picture in
  // it are drawn one to one whatever the desktop's scaling, which the other
  // windows follow (the on-air window, whose pixels the keyer takes as they
  // are). Such a window shows no menu bar.
  bool unscaled = false;
  // True: a compositor is asked to leave the window's pixels alone while it is full
  // screen (no fades, shadows or dimming of its own over them), as a video output
  // asks: the keyer takes them as they are. Where a compositor can lose a paint of
  // the window, the window is painted again once it is sure not to (CompositorCatchUp.h).
  bool bypassCompositor = false;
};

}  // namespace fw
