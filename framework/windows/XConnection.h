#pragma once
// The program's own connection to the X server, for what the windows ask of the
// X server and of the window manager directly, where Qt has no word for it.
#include <array>
#include <cstdint>
#include <xcb/xcb.h>

namespace fw::detail {

// None off X (offscreen too).
xcb_connection_t* XConnection();
xcb_atom_t XAtom(xcb_connection_t* connection, const char* name);
xcb_window_t XRoot(xcb_connection_t* connection);
// A request about a window to the window manager, as the desktop standards (EWMH)
// have a client send it: to the root window.
void AskWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* request,
                      const std::array<uint32_t, 5>& data);

}  // namespace fw::detail
