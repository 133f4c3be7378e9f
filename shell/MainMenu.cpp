/*
 * Builds the application's one menu bar from two row tables, File then Edit, and looks items up by
 * name. Each row names its parent: a row with no parent goes on the bar itself, any other goes
 * under the item the bar finds by that name, so a title row must come before its items. The bar is
 * made on the first call to Instance and never freed. FindMenuItem and ChangeSport throw rather
 * than hand back a missing bar or item.
 */
#include "shell/MainMenu.h"

#include "framework/Application.h"
#include "framework/Failure.h"

#include <span>

namespace {

struct ItemRow {
  const char* parent;  // nullptr: a menu title on the bar
  const char* name;
  fw::MenuItem::Kind kind;
  const char* text;
  const char* shortcut;  // nullptr: none set
  bool autoEnable;
};

using K = fw::MenuItem::Kind;

const ItemRow kFileMenu[] = {
    {nullptr, "FileMenu2", K::Normal, "&File", "", true},
    {"FileMenu2", "ChangeSport", K::Normal, "Change Sport", "Cmd+Shift+S", false},
    {"FileMenu2", "UntitledSeparator", K::Normal, "-", nullptr, true},
    {"FileMenu2", "SetFavorites", K::Normal, "Set Favorites", "Cmd+-", false},
    {"FileMenu2", "UntitledSeparator0", K::Normal, "-", nullptr, true},
    {"FileMenu2", "FileQuit", K::Quit, "&Quit", "Cmd+Q", true},
    {"FileMenu2", "AboutTallovar", K::ApplicationMenu, "About Tallovar", "", true},
};

const ItemRow kEditMenu[] = {
    {nullptr, "EditMenu", K::Normal, "&Edit", "", true},
    {"EditMenu", "EditSelectAll", K::Normal, "Select &All", "Cmd+A", true},
};

// Appends rows in table order, so a parent name can only be found once its own row has been
// appended earlier in the same or a previous table.
void Build(fw::MenuBar& bar, std::span<const ItemRow> rows) {
  for (const ItemRow& row : rows) {
    auto item = std::make_unique<fw::MenuItem>(row.kind);
    item->Name = row.name;
    item->AutoEnable = row.autoEnable;
    item->Text = row.text;
    // A null shortcut leaves the item's own setting; an empty string sets it to empty.
    if (row.shortcut) item->KeyboardShortcut = row.shortcut;
    fw::MenuItem* parent = row.parent ? bar.Find(row.parent) : &bar;
    parent->Append(std::move(item));
  }
}

}  // namespace

MainMenu& MainMenu::Instance() {
  static MainMenu* instance = new MainMenu();  // lives until the program ends
  return *instance;
}

MainMenu::MainMenu() {
  // File goes on before Edit, which is the order the rows append to the bar.
  Untitled0();
  Untitled1();
}

void MainMenu::Untitled0() { Build(*this, kFileMenu); }
void MainMenu::Untitled1() { Build(*this, kEditMenu); }

// Callers always get a reference: a null bar, as from ChangeSport with no current application, or
// an unknown name throws instead.
fw::MenuItem& FindMenuItem(fw::MenuBar* bar, const char* name) {
  if (!bar) throw fw::NilObjectException("The window has no menu bar");
  fw::MenuItem* item = bar->Find(name);
  if (!item) throw fw::NilObjectException(std::string("No menu item named ") + name);
  return *item;
}

fw::MenuItem& ChangeSport() {
  auto* app = fw::Application::Current();
  return FindMenuItem(app ? app->menuBar() : nullptr, "ChangeSport");
}
