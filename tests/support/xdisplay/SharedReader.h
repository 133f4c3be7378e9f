#pragma once
// An area of the screen read into memory shared with the server (MIT-SHM): a reading
// takes a fraction of the time of one sent over the connection, so a picture shown for
// a few milliseconds is read too. Included last, as Connection.h is.
#include <QImage>
#include <QRect>
#include <vector>

#include "tests/support/xdisplay/Connection.h"
// After Xlib.
#include <X11/extensions/XShm.h>

namespace xdisplay::detail {

class SharedReader {
 public:
  SharedReader(Display* display, const QRect& area);
  ~SharedReader();
  SharedReader(const SharedReader&) = delete;
  SharedReader& operator=(const SharedReader&) = delete;

  // Reads the area; true when it shows another picture than at the last reading.
  bool Changed();
  // The pixels of the last reading.
  QImage Pixels() const { return detail::Pixels(*image_); }

 private:
  Display* display_;
  const QRect area_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  std::vector<char> last_;
};

}  // namespace xdisplay::detail
