#include "framework/app/Application.h"

#include "framework/app/EditCommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <chrono>

#include "framework/app/QtApp.h"
#include "framework/app/SessionEnd.h"
#include "framework/base/Guard.h"
#include "framework/database/BusyWait.h"
#include "framework/database/WorkQueue.h"
#include "framework/windows/Window.h"

namespace fw {
namespace {
Application* current = nullptr;

// How long work still out at quit may wait for a file another program holds. Long
// enough to outlast two of the holds other programs make in their ordinary work (the
// busy timeout, 2 s), and well inside the grace the system gives at a session's end
// before it kills (10 s at the least, `docker stop`; systemd's 90 s), so what cannot
// be stored is still told before then.
constexpr std::chrono::seconds kLastWait{5};
}  // namespace

Application::Application() {
  current = this;
  if (auto* app = dynamic_cast<QtApp*>(qApp)) app->SetKeyWatcher([this](QKeyEvent& key) { return MatchShortcut(key); });
  QGuiApplication::setQuitOnLastWindowClosed(false);  // NoWindowLeft decides
  QTimer::singleShot(0, this, [this] { Guard([this] { OnOpen(); }); });
}

Application::~Application() {
  if (auto* app = dynamic_cast<QtApp*>(qApp)) app->SetKeyWatcher(nullptr);
  if (current == this) current = nullptr;
}

Application* Application::Current() { return current; }

void Application::AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
  handlers_[itemName.toLower()] = std::move(handler);
}

int Application::VersionPart(int index) const {
  return QCoreApplication::applicationVersion().section('.', index, index).toInt();
}
int Application::MajorVersion() const { return VersionPart(0); }
int Application::MinorVersion() const { return VersionPart(1); }
int Application::BugVersion() const { return VersionPart(2); }

// Nothing the database thread still holds is lost at quit: it is emptied while the
// application object is there to find the file and tell a failure, its waits for a
// held file bounded. A session's end quits as the operator does.
int Application::Run() {
  const SessionEnd sessionEnd([this] { Quit(); });
  const int code = qApp->exec();
  const WaitsEndBy lastWait(kLastWait);
  WorkQueue::FinishDatabase();
  return code;
}

void Application::Quit() {
  CloseAllWindows();  // each runs its closing work
  qApp->quit();
}

void Application::NoWindowLeft(const std::type_info& lastClosed) {
  lastClosed_ = lastClosed;
  if (noWindowPending_) return;
  noWindowPending_ = true;
  QTimer::singleShot(0, this, [this] {
    noWindowPending_ = false;
    if (WindowCount() > 0) return;
    if (lastWindowClosed_)
      Guard(lastWindowClosed_);
    else
      Quit();
  });
}

MenuBar* Application::ActiveMenuBar() const {
  Window* active = ActiveWindow();
  return active && active->menuBar() ? active->menuBar() : menuBar_;
}

void Application::UpdateMenuEnabling() {
  MenuBar* bar = ActiveMenuBar();
  if (!bar) return;
  bar->ForEach([](MenuItem& item) { item.Enabled = item.AutoEnable; });
  if (Window* active = ActiveWindow()) active->EnableMenuItems();
  OnEnableMenuItems();
}

bool Application::RunMenuItem(MenuItem& item) {
  if (item.kind() == MenuItem::Kind::Quit) {
    Quit();
    return true;
  }
  auto handler = handlers_.find(item.Name.toLower());
  if (handler != handlers_.end()) {
    handler->second();
    return true;
  }
  // The standard Select All item serves whichever text field, combo box or cell has the focus.
  if (item.Name.compare("EditSelectAll", Qt::CaseInsensitive) == 0) {
    EditSelectAll();
    return true;
  }
  return false;
}

bool Application::MatchShortcut(const QKeyEvent& event) {
  MenuBar* bar = ActiveMenuBar();
  if (!bar || event.key() == Qt::Key_unknown) return false;
  const QKeySequence typed(event.keyCombination());
  MenuItem* match = nullptr;
  bar->ForEach([&](MenuItem& item) {
    if (!match && !item.KeyboardShortcut.isEmpty() && item.Sequence() == typed) match = &item;
  });
  if (!match) return false;
  UpdateMenuEnabling();
  if (!match->Enabled) return true;  // a disabled item swallows its shortcut
  Guard([&] { RunMenuItem(*match); });
  return true;
}

}  // namespace fw
