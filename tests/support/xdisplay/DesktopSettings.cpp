#include "tests/support/xdisplay/DesktopSettings.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/xdisplay/XServer.h"

namespace xdisplay {
namespace {

// A desktop's mouse: a press in a window gives it the focus and raises it, the
// title bar moves it, the close box closes it. No keys are bound, so every
// chord a test holds reaches the program, as on a desktop that binds none of
// the programs' keys.
constexpr const char* kOpenboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><name>Clearlooks</name><titleLayout>NLIMC</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <dragThreshold>1</dragThreshold>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// GNOME's settings (GSETTINGS_BACKEND=keyfile reads them from the desktop's folder),
// as the README asks of the desktop that runs the air: no animations (metacity's
// outline of a window minimised or restored crosses the air's monitor), and in GNOME
// Shell no hot corner and no overlay key (the Activities overview covers the air).
// As on a desktop in use, GNOME Shell's banners are off (it leaves notices over the
// windows as it starts without a display manager, or as root) and its welcome tour
// was seen.
constexpr const char* kGnomeSettings = R"([org/gnome/desktop/interface]
enable-animations=false
enable-hot-corners=false

[org/gnome/mutter]
overlay-key=''

[org/gnome/desktop/notifications]
show-banners=false

[org/gnome/shell]
welcome-dialog-last-shown-version='999'
)";

// Cinnamon's settings, as the README asks of the desktop that runs the air: its window
// effects off (they shrink and fade the air in at a game's start, and blend its frame
// into it as it goes back to full screen). As after a login, its start's animation
// is over.
constexpr const char* kCinnamonSettings = R"([org/cinnamon]
desktop-effects=false
startup-animation=false
)";

// A bus of the desktop's own, on which nothing else runs, and anyone may own and call
// anything: GNOME Shell asks a system bus for the login manager as it starts, and
// starts no UI without one. It starts no services (the accessibility bus, the
// calendar server): the desktops run without them, and they would outlive them.
constexpr const char* kBusConfig = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>@TYPE@</type>
  <listen>unix:path=@PATH@</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Settings read with GSETTINGS_BACKEND=keyfile.
void WriteKeyfile(const std::filesystem::path& folder, const char* settings) {
  const std::filesystem::path folderOfSettings = folder / "config" / "glib-2.0" / "settings";
  std::filesystem::create_directories(folderOfSettings);
  std::ofstream(folderOfSettings / "keyfile") << settings;
}

}  // namespace

void WriteOpenboxConfig(const std::filesystem::path& folder) { std::ofstream(folder / "rc.xml") << kOpenboxConfig; }

// i3's default configuration (`/etc/i3/config`), less the programs it starts at
// login (a desktop's autostart entries, a screen locker, a network applet, the
// wizard that writes a user's configuration). Its bar's status line (i3status, in
// the desktop's folder) is read once as the bar starts, so that nothing changes on
// the air's monitor by itself while a test reads it.
void WriteI3Config(const std::filesystem::path& folder) {
  std::ifstream given("/etc/i3/config");
  if (!given) throw std::runtime_error("no /etc/i3/config (tools/setup installs i3-wm)");
  std::ofstream written(folder / "i3.config");
  for (std::string line; std::getline(given, line);)
    if (line.rfind("exec", 0) != 0) written << line << "\n";
  // The air's rules, as the README's "What it does not do" gives them. Without a border:
  // floating for a frame before it is full screen, it showed the border on its monitor.
  // On its own monitor from the start: i3 opens a window on the monitor in use, and made
  // the air full screen over the console before the program could move it.
  written << "for_window [title=\"^Scoreboard$\"] border none\n";
  written << "assign [title=\"^Scoreboard$\"] output " << AirOutput() << "\n";
  std::filesystem::create_directories(folder / "config" / "i3status");
  std::ifstream status("/etc/i3status.conf");  // i3status's default, its interval made a day
  std::ofstream statusWritten(folder / "config" / "i3status" / "config");
  for (std::string line; std::getline(status, line);)
    statusWritten << (line.find("interval") != std::string::npos ? "interval = 86400" : line) << "\n";
}

void WriteGnomeSettings(const std::filesystem::path& folder) { WriteKeyfile(folder, kGnomeSettings); }

void WriteCinnamonSettings(const std::filesystem::path& folder) { WriteKeyfile(folder, kCinnamonSettings); }

std::filesystem::path WriteBusConfig(const std::filesystem::path& folder, const std::string& type) {
  const std::filesystem::path socket = folder / (type + "_bus");
  std::string config = kBusConfig;
  config.replace(config.find("@TYPE@"), 6, type);
  config.replace(config.find("@PATH@"), 6, socket.string());
  std::ofstream(folder / (type + "_bus.conf")) << config;
  return socket;
}

}  // namespace xdisplay
