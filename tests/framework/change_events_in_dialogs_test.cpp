// Change events and timers whose handler opens a modal dialog: while it is open,
// nothing is delivered again to the handler that opened it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "framework/base/Dialogs.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Ui.h"

namespace {

using fw::Kind;

// Records the message boxes and, like a real modal box, runs the event loop
// while one is open and takes the keyboard focus from the window until it closes.
class ModalDialogs : public ScriptedDialogs {
 public:
  void messageBox(const QString& text) override {
    ScriptedDialogs::messageBox(text);
    QWidget* active = QApplication::activeWindow();
    QDialog box;
    QTimer::singleShot(60, &box, &QDialog::accept);
    box.exec();
    if (!active) return;
    active->activateWindow();  // as the window manager gives the focus back
    EXPECT_TRUE(ui::AwaitActive(active));
  }
};

// Change handlers that open a message box, counting how deep they run inside themselves.
class BoxWindow : public fw::Window {
 public:
  QStringList log;
  int depth = 0, deepest = 0;

 protected:
  void Layout() override { ApplyRecord({.title = "Boxes", .width = 200, .height = 100}); }
  void CreateControls() override {
    static const fw::ControlSpec controls[] = {
        {"cbx_team", Kind::ComboBox, 10, 10, 150, 24, {{"InitialValue", "Marr\nDome"}}},
        {"tmr_poll", Kind::Timer, 0, 0, 0, 0, {{"Period", 10}, {"Mode", 0}}},
    };
    AddControls(controls);
    auto& team = Get<fw::ComboBox>("cbx_team");
    team.Change = [this, &team] {
      Enter("cbx_team=" + team.Text() + "#" + QString::number(team.ListIndex()));
      fw::MsgBox("Looked up " + team.Text());
      --depth;
    };
    Get<fw::Timer>("tmr_poll").Action = [this] {
      Enter("tmr_poll");
      fw::MsgBox("Polled");
      --depth;
    };
  }

 private:
  void Enter(const QString& what) {
    log << what;
    deepest = std::max(deepest, ++depth);
  }
};

TEST(ChangeEvents, AreNeverDeliveredAgainFromInsideADialogTheirHandlerOpened) {
  ModalDialogs dialogs;
  BoxWindow& window = fw::Single<BoxWindow>();
  ui::Settle();
  // Typing a row's text exactly: Qt chooses that row when the box takes the focus.
  for (const char* key : {"D", "o", "m", "e"}) ui::Type(window.Find("cbx_team"), key);
  EXPECT_EQ(window.log, QStringList({"cbx_team=D#-1", "cbx_team=Do#-1", "cbx_team=Dom#-1", "cbx_team=Dome#-1"}));
  EXPECT_EQ(window.deepest, 1);
  EXPECT_EQ(dialogs.messages().size(), 4);
  auto& team = window.Get<fw::ComboBox>("cbx_team");
  EXPECT_EQ(team.ListIndex(), -1) << "the state the handler saw";
  window.log.clear();
  team.SetListIndex(1);
  EXPECT_EQ(window.log, QStringList({"cbx_team=Dome#1"})) << "choosing the row later is a change";

  // A timer that comes due while its own box is open waits for the next period.
  window.log.clear();
  window.Get<fw::Timer>("tmr_poll").SetMode(2);
  EXPECT_TRUE(ui::Await([&] { return window.log.size() >= 2; }));
  window.Get<fw::Timer>("tmr_poll").SetMode(0);
  EXPECT_EQ(window.deepest, 1);
  ui::CloseAllWindows();
}

}  // namespace
