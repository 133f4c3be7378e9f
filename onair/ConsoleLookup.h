#pragma once
// How the on-air window reaches the console of the running sport without
// creating one: each console registers, under its sport word ("Basic",
// "Basketball", "Football"), a lookup that returns its open window or none.
#include <QString>
#include <functional>

namespace fw {
class Window;
}

namespace onair {

using ConsoleLookup = std::function<fw::Window*()>;

// Replaces the sport's lookup; an empty one removes it.
void RegisterConsole(const QString& sport, ConsoleLookup lookup);

// The open console of the sport (letter case ignored), or none when it is not
// open or no console is registered under that word.
fw::Window* OpenConsole(const QString& sport);

}  // namespace onair
