#pragma once
// The Qt platform a program starts on, settled before its application is built: where
// no platform Qt tries can start, Qt aborts inside the application's constructor with
// a word about reinstalling, and an operator who started the program from a launcher
// sees nothing at all.
#include <optional>
#include <string>

namespace fw {

// Where the operator names no platform (QT_QPA_PLATFORM, or -platform on the command
// line), names the program's own: X, which under a Wayland session is its XWayland. A
// platform the operator names stands. Returns why the platform cannot start, in one
// line that begins with the program's name, or nothing when it can.
std::optional<std::string> ChooseQtPlatform(int argc, char** argv);

}  // namespace fw
