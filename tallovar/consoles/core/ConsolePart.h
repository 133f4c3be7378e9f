#pragma once
// A piece of a console with one job. It works the console's controls by
// name, as the console does, and reads its modes from the button captions.
#include <QString>

#include "framework/windows/Window.h"

class wdw_Scoreboard;

class ConsolePart {
 protected:
  explicit ConsolePart(fw::Window& console) : console_(console) {}

  // The on-air window, created when none is open.
  static wdw_Scoreboard& OnAir();
  bool Reads(const char* button, const QString& caption) const;
  void SetCaption(const char* button, const QString& caption) const;

  fw::Window& console_;
};
