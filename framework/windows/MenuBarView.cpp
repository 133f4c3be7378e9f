#include "framework/windows/MenuBarView.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "framework/app/Application.h"
#include "framework/base/Guard.h"
#include "framework/windows/Menu.h"

namespace fw {
namespace {

QString Label(const MenuItem& item) {
  const QKeySequence shortcut = item.Sequence();
  return shortcut.isEmpty() ? item.Text : item.Text + '\t' + shortcut.toString(QKeySequence::NativeText);
}

void AddItem(QMenu* menu, MenuItem& item, QAction* before) {
  if (item.IsSeparator()) {
    menu->insertSeparator(before);
    return;
  }
  auto* action = new QAction(Label(item), menu);
  action->setData(QVariant::fromValue(static_cast<void*>(&item)));
  QObject::connect(action, &QAction::triggered, menu, [&item] {
    if (auto* app = Application::Current()) Guard([&] { app->RunMenuItem(item); });
  });
  menu->insertAction(before, action);
}

void FillMenu(QMenu* menu, MenuItem& title) {
  QAction* quit = nullptr;
  for (const auto& child : title.Children()) {
    // The application-menu item has no application menu here: it stands before Quit.
    if (child->kind() == MenuItem::Kind::ApplicationMenu) continue;
    AddItem(menu, *child, nullptr);
    if (child->kind() == MenuItem::Kind::Quit) quit = menu->actions().last();
  }
  for (const auto& child : title.Children())
    if (child->kind() == MenuItem::Kind::ApplicationMenu) AddItem(menu, *child, quit);

  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
    if (auto* app = Application::Current()) Guard([&] { app->UpdateMenuEnabling(); });
    for (QAction* action : menu->actions())
      if (auto* item = static_cast<MenuItem*>(action->data().value<void*>())) action->setEnabled(item->Enabled);
  });
}

}  // namespace

QMenuBar* MakeMenuBarView(MenuBar& bar, QWidget* parent) {
  // Menu bars stay in their windows. Said before the first bar is made, Qt does not
  // ask the session bus for a global menu bar at every window's start.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  auto* view = new QMenuBar(parent);
  for (const auto& title : bar.Children()) FillMenu(view->addMenu(title->Text), *title);
  return view;
}

}  // namespace fw
