#pragma once
// The settings each desktop of WindowManager.h reads, written into the desktop's own
// folder (none of the machine's).
#include <filesystem>
#include <string>

namespace xdisplay {

// rc.xml: openbox's settings.
void WriteOpenboxConfig(const std::filesystem::path& folder);
// i3.config, and config/i3status/config for its bar.
void WriteI3Config(const std::filesystem::path& folder);
// config/glib-2.0/settings/keyfile: GNOME's settings, for GSETTINGS_BACKEND=keyfile.
void WriteGnomeSettings(const std::filesystem::path& folder);
// The same for Cinnamon's.
void WriteCinnamonSettings(const std::filesystem::path& folder);
// <type>_bus.conf, for a bus of that type ("system", "session") listening on the
// socket returned.
std::filesystem::path WriteBusConfig(const std::filesystem::path& folder, const std::string& type);

}  // namespace xdisplay
