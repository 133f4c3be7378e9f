/*
 * Drives real widgets from tests with Qt Test's synthetic mouse and key events, and runs the event
 * loop until posted work, the database's work queue or a condition has settled. Typing goes to the
 * line edit inside an editable combo box, else to the widget. Keys without a widget go to the
 * window's focused widget, else its content. Every wait has a long deadline that only turns a hang
 * into a failure. Grabs render a window's content at one pixel per logical pixel, and screenshots
 * save PNGs into a folder under the build folder, made on first use.
 */
#include "tests/support/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

#include "framework/database/WorkQueue.h"

namespace ui {

namespace {
// Where typing lands: the line edit inside a combo box, else the widget.
QWidget* KeyTarget(const fw::Control& control) {
  // An editable combo box takes keys in its line edit; a combo box without one, or any other
  // control, takes them itself.
  if (auto* box = qobject_cast<QComboBox*>(control.widget()); box && box->lineEdit()) return box->lineEdit();
  return control.widget();
}
}  // namespace

void Pick(const fw::Control& list, const QString& row) {
  // The control's widget must be a QComboBox.
  auto* box = static_cast<QComboBox*>(list.widget());
  // With findText's default flags, only a row with exactly this text, case included, is found.
  const int index = box->findText(row);
  if (index < 0) {
    ADD_FAILURE() << "no row " << row.toStdString();
    return;
  }
  // Emitting activated, rather than setting the current index, runs the handlers connected to a
  // choice from the list without opening the pop-up.
  emit box->activated(index);
}

void Click(const fw::Control& control) {
  QWidget* widget = control.widget();
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void ClickArrow(const fw::Control& arrows, bool up) {
  QWidget* widget = arrows.widget();
  const QRect box = widget->rect();
  // The upper arrow is clicked at a quarter of the height and the lower at three quarters: on a
  // 20-pixel-high widget, y 5 or y 15, the middle of each half.
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                    QPoint(box.center().x(), up ? box.height() / 4 : box.height() * 3 / 4));
}

void Type(const fw::Control& control, const QString& text) {
  QWidget* target = KeyTarget(control);
  // Focus first, so that the key events reach a widget that acts on them as it would on typing.
  target->setFocus();
  QTest::keyClicks(target, text);
}

void Key(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(target, Qt::Key(qtKey), modifiers);
}

void Key(const fw::Window& window, int qtKey, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  // The focused widget is used only if it lies in this window; otherwise the keys go to the
  // window's content, never to another window.
  if (!target || target->window() != window.Handle()) target = window.Content();
  Key(target, qtKey, modifiers);
}

void Settle(int milliseconds) {
  if (milliseconds > 0) QTest::qWait(milliseconds);
  // processEvents alone does not run deferred deletes, so widgets passed to deleteLater are
  // deleted first, and the events that posts run next.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void AwaitDatabase() {
  const QDeadlineTimer deadline(120'000);  // bounds a hang only
  auto& queue = fw::WorkQueue::Database();
  // The loop repeats because Settle can give the queue new jobs: a refresh that an answer starts
  // may query the database again. It ends only when the queue is still drained after a settle.
  do {
    while (!queue.Drained()) {
      if (deadline.hasExpired()) {
        ADD_FAILURE() << "the database's work queue never drained";
        return;
      }
      // qWait runs the event loop, so answers reach the main thread during the wait.
      QTest::qWait(1);
    }
    Settle();  // the refreshes and reloads the answers started
  } while (!queue.Drained());
}

namespace {
constexpr int kHangMs = 60'000;
}  // namespace

// qWaitFor returns false if `done` still does not hold after 60 seconds.
bool Await(const std::function<bool()>& done) { return QTest::qWaitFor(done, kHangMs); }
bool AwaitActive(QWidget* window) { return QTest::qWaitForWindowActive(window, kHangMs); }
bool AwaitExposed(QWidget* window) { return QTest::qWaitForWindowExposed(window, kHangMs); }

Stalled StartThenStall(const std::function<void()>& start, int stallMs) {
  QElapsedTimer beforeStart;
  beforeStart.start();
  // beforeStart covers start's own time and afterStart does not. With start taking 3 ms and a 100
  // ms stall, leastMs is at least 100 and mostMs about 103 plus the catch-up pass.
  start();
  QElapsedTimer afterStart;
  afterStart.start();
  QThread::msleep(stallMs);
  const qint64 leastMs = afterStart.elapsed();
  // One pass of the event loop runs the timer events the stall held back.
  QCoreApplication::processEvents();
  return {leastMs, beforeStart.elapsed()};
}

// At a scale of one, as the on-air window is drawn at any scaling.
QImage Grab(const fw::Window& window) {
  QWidget* content = window.Content();
  // No device pixel ratio is set on the pixmap, so it holds one pixel per logical pixel of the
  // content.
  QPixmap picture(content->size());
  if (!content->autoFillBackground() || content->palette().color(QPalette::Window).alpha() < 255)
    picture.fill(Qt::transparent);  // as the window's own grab leaves what it does not draw
  content->render(&picture);
  return picture.toImage();
}

namespace {
QString ScreenshotFile(const QString& name) {
  // TALLOVAR_BUILD_DIR is set by the build. mkpath makes any missing folders and also succeeds
  // when the folder exists.
  const QString folder = QString(TALLOVAR_BUILD_DIR) + "/screenshots";
  QDir().mkpath(folder);
  return folder + "/" + name + ".png";
}
}  // namespace

void Screenshot(const fw::Window& window, const QString& name) { Screenshot(*window.Handle(), name); }
void Screenshot(QWidget& widget, const QString& name) { widget.grab().save(ScreenshotFile(name)); }

void Screenshot(const QImage& picture, const QString& name) { picture.save(ScreenshotFile(name)); }

void ScreenshotBeside(std::initializer_list<const fw::Window*> windows, const QString& name) {
  std::vector<QPixmap> shots;
  QSize size(0, 0);
  for (const fw::Window* window : windows) {
    shots.push_back(window->Handle()->grab());
    // Each shot adds its width plus an 8-pixel gap, the last one included, and the sheet is as
    // tall as the tallest. Shots 400 and 300 wide give a sheet 716 wide.
    size = QSize(size.width() + shots.back().width() + 8, std::max(size.height(), shots.back().height()));
  }
  QPixmap sheet(size);
  // The dark grey shows in the gaps and below any shorter shot.
  sheet.fill(Qt::darkGray);
  QPainter painter(&sheet);
  int left = 0;
  for (const QPixmap& shot : shots) {
    painter.drawPixmap(left, 0, shot);
    left += shot.width() + 8;
  }
  // The painter is ended before saving, so every drawing reaches the pixmap first.
  painter.end();
  sheet.save(ScreenshotFile(name));
}

void CloseAllWindows() {
  fw::CloseAllWindows();  // no last-window handler brings one back between tests
  // Settling runs the deferred deletes and other events the closing windows posted before the next
  // test.
  Settle();
}

}  // namespace ui
