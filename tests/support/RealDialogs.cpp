/*
 * Swaps the scripted responder for the real dialogs and helps the test answer them through the
 * widgets.
 */
#include "tests/support/RealDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "framework/base/Dialogs.h"

WithRealDialogs::WithRealDialogs() : previous_(fw::SetDialogResponder(nullptr)) {}
WithRealDialogs::~WithRealDialogs() { fw::SetDialogResponder(previous_); }

void WhenModalOpens(std::function<void(QWidget*)> answer) {
  auto* timer = new QTimer(qApp);
  // Polls every 10 ms, so the answer runs inside the dialog's own event loop.
  QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // Stopped before answering, so each timer answers only one dialog.
      timer->deleteLater();
      timer->stop();
      answer(modal);
      // Hiding the dialog ends its event loop, so the test goes on instead of waiting for input.
      if (modal->isVisible()) {
        ADD_FAILURE() << "the dialog was left open";
        modal->hide();
      }
    }
  });
  timer->start(10);
}

void KeyOnDialog(QWidget* dialog, Qt::Key key) {
  QWidget* focus = QApplication::focusWidget();
  // Falls back to the dialog itself when the focus lies outside it.
  QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, key);
}
