#include "tests/support/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace ui {

namespace {
// Where typing lands: the line edit inside a combo box, else the widget.
QWidget* KeyTarget(const fw::Control& control) {
  if (auto* box = qobject_cast<QComboBox*>(control.widget()); box && box->lineEdit()) return box->lineEdit();
  return control.widget();
}
}  // namespace

void Click(const fw::Control& control) {
  QWidget* widget = control.widget();
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void Type(const fw::Control& control, const QString& text) {
  QWidget* target = KeyTarget(control);
  target->setFocus();
  QTest::keyClicks(target, text);
}

void Key(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(target, Qt::Key(qtKey), modifiers);
}

void Key(const fw::Window& window, int qtKey, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != window.Handle()) target = window.Content();
  Key(target, qtKey, modifiers);
}

void Settle(int milliseconds) {
  if (milliseconds > 0) QTest::qWait(milliseconds);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

QImage Grab(const fw::Window& window) { return window.Content()->grab().toImage(); }

void Screenshot(const fw::Window& window, const QString& name) {
  const QString folder = QString(TALLOVAR_BUILD_DIR) + "/screenshots";
  QDir().mkpath(folder);
  window.Handle()->grab().save(folder + "/" + name + ".png");
}

void CloseAllWindows() {
  fw::CloseAllWindows();  // no last-window handler brings one back between tests
  Settle();
}

}  // namespace ui
