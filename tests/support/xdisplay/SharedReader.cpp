/*
 * Reads an area of the root window into a System V shared memory segment that the X server also
 * attaches. Changed compares each reading with a copy of the one before.
 */
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <stdexcept>

#include "tests/support/xdisplay/SharedReader.h"
// After Xlib.
#include <X11/Xutil.h>

namespace xdisplay::detail {

SharedReader::SharedReader(Display* display, const QRect& area) : display_(display), area_(area) {
  const int screen = DefaultScreen(display);
  image_ = XShmCreateImage(display, DefaultVisual(display, screen), unsigned(DefaultDepth(display, screen)),
                           ZPixmap, nullptr, &segment_, unsigned(area.width()), unsigned(area.height()));
  if (!image_) throw std::runtime_error("no shared image to read the screen into");
  segment_.shmid = shmget(IPC_PRIVATE, size_t(image_->bytes_per_line) * size_t(image_->height), IPC_CREAT | 0600);
  segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  segment_.readOnly = False;
  // The server attaches the segment too; XSync waits until it has, so that IPC_RMID below cannot
  // remove the segment before the server holds it.
  XShmAttach(display, &segment_);
  XSync(display, False);
  shmctl(segment_.shmid, IPC_RMID, nullptr);  // goes with the last of its users
}

SharedReader::~SharedReader() {
  // The server detaches first and XSync waits for it, so that the segment is not unmapped while a
  // request still writes into it.
  XShmDetach(display_, &segment_);
  XSync(display_, False);
  shmdt(segment_.shmaddr);
  // The data belongs to the shared segment, so it is cleared here; otherwise XDestroyImage would
  // free it as heap memory.
  image_->data = nullptr;
  XDestroyImage(image_);
}

bool SharedReader::Changed() {
  XShmGetImage(display_, DefaultRootWindow(display_), image_, area_.x(), area_.y(), AllPlanes);
  const size_t size = size_t(image_->bytes_per_line) * size_t(image_->height);
  // Compares every byte, row padding included, against the previous reading; the first reading
  // differs because last_ starts empty.
  if (last_.size() == size && std::memcmp(last_.data(), image_->data, size) == 0) return false;
  last_.assign(image_->data, image_->data + size);
  return true;
}

}  // namespace xdisplay::detail
