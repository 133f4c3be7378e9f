#pragma once
// How a window whose record asks for it is drawn one to one in device pixels
// on a scaled screen (Qt scales every window of the program alike). While it
// has only met a scale of one the content is the window's own, as in any
// window. From its first screen of another scale on, the content lives in a
// stage that is never shown, drawn there at a scale of one into a picture of
// its size in device pixels, and the window shows that picture with one
// device pixel for each of its pixels: a window of exactly that many device
// pixels, whatever logical size that takes.
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QSize>
#include <memory>

class QMainWindow;
class QWidget;

namespace fw::detail {

class UnscaledView {
 public:
  UnscaledView(QMainWindow& frame, QWidget& content, QColor back);
  ~UnscaledView();
  UnscaledView(const UnscaledView&) = delete;
  UnscaledView& operator=(const UnscaledView&) = delete;

  // Stages the content once the frame meets a scale other than one; called
  // once the frame is built, and again when it reaches another screen.
  void Follow();
  // Whether the content is drawn off screen.
  bool Staged() const { return staged_; }
  // Gives the frame the size of the content in device pixels: fixed where a
  // logical size makes exactly that, else held there by the window system.
  void FixFrameSize();
  // The picture the window shows, one pixel for each device pixel.
  const QImage& Picture() const { return picture_; }

  // What the stage and the window tell it: the stage's paints are caught
  // while it brings itself up to date, then drawn into the picture.
  void Syncing() { syncing_ = true; }
  bool Catching() const { return syncing_; }
  void Captured(const QRegion& region) { dirty_ += region; }
  void Synced();
  void FrameChanged();

 private:
  void Stage();
  void KeepDeviceSize();

  QMainWindow& frame_;
  QWidget& content_;
  QColor back_;
  QPointer<QWidget> stage_;
  QPointer<QWidget> surface_;
  std::unique_ptr<QObject> watcher_;
  std::unique_ptr<QObject> tap_;
  QImage picture_;
  QRegion dirty_;
  bool staged_ = false;
  bool syncing_ = false;
  bool followsScreens_ = false;
  bool exact_ = true;  // a logical size makes the device size exactly
};

}  // namespace fw::detail
