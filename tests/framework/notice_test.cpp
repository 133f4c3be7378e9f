// A notice (a message that blocks nothing) stands beside the window the operator
// works in, never over it: the clicks aimed at that window's controls go on
// reaching them while it stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "framework/base/Dialogs.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"

namespace {

class Counting : public fw::Window {
 protected:
  void Layout() override { ApplyRecord({.title = "Counting", .width = 300, .height = 300}); }
};

TEST(Notice, StandsBesideTheActiveWindowLeavingItsControlsFree) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // At the screen's left, its right and its middle: the notice finds room beside it each time.
  for (const int left : {screen.left(), screen.right() - 300, screen.center().x() - 150}) {
    SCOPED_TRACE(left);
    auto& window = fw::Single<Counting>();
    window.Handle()->move(left, screen.top() + 50);
    window.Handle()->activateWindow();
    ASSERT_TRUE(ui::AwaitActive(window.Handle()));
    fw::DialogResponder* scripted = fw::SetDialogResponder(nullptr);  // the real one
    fw::Notice("3 clicks of Assists up were not counted.");
    fw::SetDialogResponder(scripted);
    QMessageBox* notice = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) notice = box;
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->windowModality(), Qt::NonModal);
    EXPECT_FALSE(notice->frameGeometry().intersects(window.Handle()->frameGeometry()))
        << "notice at " << notice->frameGeometry().x() << "," << notice->frameGeometry().y();
    EXPECT_TRUE(screen.contains(notice->frameGeometry()));
    EXPECT_EQ(QApplication::activeWindow(), window.Handle()) << "the notice took the keyboard";
    notice->close();
    ui::CloseAllWindows();
    ui::Settle();
  }
}

}  // namespace
