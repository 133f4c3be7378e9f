#pragma once
// framework/app: the program as a whole. The application and its event loop, the
// Qt application object that watches every event, the Edit menu's commands, and the
// end of a session (SessionEnd.h). It may use every other folder of the framework.
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <typeindex>

#include "framework/windows/Menu.h"

class QKeyEvent;

namespace fw {

class Window;

// The one application object of a program: it carries the menu bar, binds
// application menu handlers by item name, and watches every key for the
// menu shortcuts and the physical key state.
class Application : public QObject {
  // Needs a QtApp: it is what shows the application every key first.
 public:
  Application();
  ~Application() override;

  static Application* Current();

  void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
  MenuBar* menuBar() const { return menuBar_; }
  void AddMenuHandler(const QString& itemName, std::function<bool()> handler);

  // The three version numbers, from the program's version text "major.minor.bug".
  int MajorVersion() const;
  int MinorVersion() const;
  int BugVersion() const;

  // The event loop, until the program quits (the operator's Quit, or the end of the
  // session: SIGTERM, SIGHUP or SIGINT, see SessionEnd.h); then the work the database
  // thread still holds is finished and answered, a few seconds at most spent waiting
  // for a file another program holds.
  int Run();
  void Quit();

  // The program never runs on without a window. When the last open window has
  // closed (close box or Close), the handler runs once from the event loop,
  // unless a window has opened again by then; without a handler the program
  // quits. Qt's own quitting on the last window is off: this decides.
  void SetLastWindowClosed(std::function<void()> handler) { lastWindowClosed_ = std::move(handler); }
  void NoWindowLeft(const std::type_info& lastClosed);  // called by the framework
  // The kind of window whose closing left none open, for that handler.
  std::type_index LastClosed() const { return lastClosed_; }

  // The bar in force: the active window's own, else the application's.
  MenuBar* ActiveMenuBar() const;
  // The enabling pass over that bar: AutoEnable items on, others off, then the
  // active window's handler, then the application's. It runs as a menu opens and
  // as a shortcut is typed, so the items follow the active window as it changes.
  void UpdateMenuEnabling();
  // Runs an item's handler (or quits); false when nothing handled it.
  bool RunMenuItem(MenuItem& item);

 protected:
  virtual void OnOpen() {}
  virtual void OnEnableMenuItems() {}

 private:
  bool MatchShortcut(const QKeyEvent& event);
  int VersionPart(int index) const;

  MenuBar* menuBar_ = nullptr;
  std::map<QString, std::function<bool()>> handlers_;
  std::function<void()> lastWindowClosed_;
  bool noWindowPending_ = false;
  std::type_index lastClosed_ = typeid(void);
};

}  // namespace fw
