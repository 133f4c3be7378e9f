/*
 * Gives the program's xcb connection and small helpers over it: atoms by name, the root window,
 * and client messages to the window manager. The helpers take the connection that XConnection
 * returns, which is null when Qt does not run on X11, so callers check it first.
 */
#include "framework/windows/XConnection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace fw::detail {

xcb_connection_t* XConnection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// Interns with only-if-exists off, so the server creates an atom that is missing; a failed request
// gives XCB_ATOM_NONE.
xcb_atom_t XAtom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

xcb_window_t XRoot(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

void AskWindowManager(xcb_connection_t* connection, xcb_window_t window, const char* request,
                      const std::array<uint32_t, 5>& data) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = XAtom(connection, request);
  std::copy(data.begin(), data.end(), message.data.data32);
  xcb_send_event(connection, 0, XRoot(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
}

}  // namespace fw::detail
