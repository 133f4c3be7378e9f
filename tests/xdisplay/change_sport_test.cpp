// The File menu follows the window that has the keyboard: Change Sport is offered
// while a console is active, whatever its statistics editor did meanwhile (shown,
// hidden, clicked), and not while the editor itself is active. Its question is
// answered by keys as on any desktop.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "tests/support/RealDialogs.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

class ChangeSportFromTheConsole : public TallovarOnX, public ::testing::WithParamInterface<const char*> {
 protected:
  // What the operator finds: the item in the File menu opened by a click on its
  // title, greyed or not, and whether Ctrl+Shift+S asks the question.
  struct Offered {
    bool inTheMenu;
    bool byTheShortcut;
  };
  Offered ChangeSportOffered(const fw::Window& window) {
    xdisplay::Raise(window);  // the editor may stand over the console's menu bar
    auto* bar = window.Handle()->findChild<QMenuBar*>();
    if (!bar) throw std::runtime_error("no menu bar");
    QAction* file = bar->actions().at(0);
    const QPoint title = bar->actionGeometry(file).center();
    xdisplay::ClickAt(bar, title.x(), title.y());
    QMenu* menu = file->menu();
    xdisplay::Await([menu] { return menu->isVisible(); }, "the File menu");
    bool inTheMenu = false;
    for (QAction* item : menu->actions())
      if (item->text().startsWith("Change Sport")) inTheMenu = item->isEnabled();
    xdisplay::Tap(XK_Escape);
    xdisplay::Await([menu] { return !menu->isVisible(); }, "the File menu to close");

    const int asked = dialogs.count(ScriptedDialogs::Kind::Alert);
    if (inTheMenu) dialogs.answerAlert(fw::AlertButton::Action);  // "Cancel": the game goes on
    xdisplay::Tap(XK_s, xdisplay::Ctrl | xdisplay::Shift);
    return {inTheMenu, dialogs.count(ScriptedDialogs::Kind::Alert) > asked};
  }
};

TEST_P(ChangeSportFromTheConsole, AfterItsEditorIsShownClickedAndHidden) {
  const bool football = QString(GetParam()) == "Football";
  ScoreConsole& console = football ? static_cast<ScoreConsole&>(StartGame<wdw_ScoreControl_Football>(GetParam()))
                                   : StartGame<wdw_ScoreControl_Basketball>(GetParam());
  const auto editor = [football]() -> fw::Window& {
    fw::Window* open =
        football ? static_cast<fw::Window*>(fw::IfOpen<wdw_Stats_Football>()) : fw::IfOpen<wdw_Stats_Basketball>();
    if (!open) throw std::runtime_error("no statistics editor");
    return *open;
  };
  const auto showOrHide = [&] { xdisplay::Click(console.Find("btn_editstats")); };
  struct Step {
    const char* what;
    std::function<void()> act;
    bool editorActive;  // else the console
  };
  const Step steps[] = {
      {"Show Stats Editor", showOrHide, false},
      {"the console clicked", [&] { ClickBackground(console); }, false},
      {"Hide Stats Editor", showOrHide, false},
      {"Show Stats Editor again", showOrHide, false},
      {"the editor clicked", [&] { ClickBackground(editor()); }, true},
      {"the console clicked again", [&] { ClickBackground(console); }, false},
      {"Hide Stats Editor again", showOrHide, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // The window manager stacks a window it shows before the next window is raised.
    if (editor().Visible()) {
      ASSERT_TRUE(ui::AwaitExposed(editor().Handle())) << "the editor on the screen";
    }
    const fw::Window& active = step.editorActive ? editor() : console;
    ASSERT_EQ(QApplication::activeWindow(), active.Handle());
    const Offered offered = ChangeSportOffered(active);
    EXPECT_EQ(offered.inTheMenu, !step.editorActive);
    EXPECT_EQ(offered.byTheShortcut, !step.editorActive);
  }
  EXPECT_FALSE(editor().Visible());
  EXPECT_TRUE(console.Visible()) << "each question was answered Cancel";
}

// The question answered by real keys through the X server, as the window manager gives
// it the keyboard: Escape cancels it, and Return gives its safe answer, "Cancel"; either
// way the game goes on and no set-up window comes.
class ChangeSportQuestion : public TallovarOnX {};

TEST_F(ChangeSportQuestion, EscapeOrReturnLeavesTheGameOn) {
  auto& console = StartGame<wdw_ScoreControl_Basketball>("Basketball");
  WithRealDialogs real;
  for (const unsigned long key : {XK_Escape, XK_Return}) {
    SCOPED_TRACE(key == XK_Escape ? "Escape" : "Return");
    bool asked = false;
    WhenModalOpens([&](QWidget* box) {
      asked = xdisplay::Await([box] { return QApplication::activeWindow() == box; }, "the question to take the keys");
      if (key == XK_Escape) xdisplay::ScreenshotDesktop("change_sport_question");
      xdisplay::Tap(key);
    });
    xdisplay::Tap(XK_s, xdisplay::Ctrl | xdisplay::Shift);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(console.Visible());
    EXPECT_FALSE(fw::IfOpen<wdw_SelectSport>());
    xdisplay::Focus(console);
  }
}

INSTANTIATE_TEST_SUITE_P(Sports, ChangeSportFromTheConsole, ::testing::Values("Football", "Basketball"));

}  // namespace
