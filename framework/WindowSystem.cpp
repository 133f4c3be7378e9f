/*
 * Asks the X window manager and compositor for things Qt offers no call for, speaking XCB on the
 * connection Qt already holds. Each request interns its atom with a round trip, sends at once by
 * flushing, and does nothing, or answers an empty rectangle, off X. Replies are allocated by XCB
 * and freed here with free; winId makes the native window if there is none yet.
 */
#include "framework/WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace fw::detail {

namespace {
// The program's connection to the X server; none off X (offscreen too).
xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // A failed intern gives no reply and so XCB_ATOM_NONE.
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  std::free(reply);
  return atom;
}
}  // namespace

void AskCompositorToBypass(QWidget& frame) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  const uint32_t bypass = 1;  // 1: leave the window alone; 2 would ask to composite it
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(frame.winId()),
                      Atom(connection, "_NET_WM_BYPASS_COMPOSITOR"), XCB_ATOM_CARDINAL, 32, 1, &bypass);
  xcb_flush(connection);
}


void AskFullScreenOn(const QWidget& frame, int monitor) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = xcb_window_t(frame.winId());
  message.type = Atom(connection, "_NET_WM_FULLSCREEN_MONITORS");
  const uint32_t fromApplication = 1;
  // The same monitor for all four edges makes the full screen span that one monitor.
  for (int edge = 0; edge < 4; ++edge) message.data.data32[edge] = uint32_t(monitor);  // top, bottom, left, right
  message.data.data32[4] = fromApplication;
  // The first screen's root, where the window manager listens for these messages.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

QRect PlaceOnScreen(const QWidget& frame) {
  xcb_connection_t* connection = Connection();
  if (!connection) return {};
  const auto window = xcb_window_t(frame.winId());
  // The geometry gives the size only; translating the corner to root coordinates gives the place,
  // also when a window manager has reparented the window.
  xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  if (!size) return {};
  xcb_translate_coordinates_reply_t* corner = xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, size->root, 0, 0), nullptr);
  const QRect place = corner ? QRect(corner->dst_x, corner->dst_y, size->width, size->height) : QRect();
  std::free(corner);
  std::free(size);
  return place;
}

}  // namespace fw::detail
