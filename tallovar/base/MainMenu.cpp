/*
 * Builds the shared menu bar from two row tables, File then Edit, by handing each to
 * fw::AddMenuRows, and looks items up by name. The bar is made on the first call to Instance and
 * never freed. FindMenuItem throws when the bar or the named item is missing, so callers always
 * get a reference.
 */
#include "tallovar/base/MainMenu.h"

#include "framework/app/Application.h"
#include "framework/base/Failure.h"

namespace {

using K = fw::MenuItem::Kind;

const fw::MenuRow kFileMenu[] = {
    {nullptr, "FileMenu2", K::Normal, "&File", "", true},
    {"FileMenu2", "ChangeSport", K::Normal, "Change Sport", "Cmd+Shift+S", false},
    {"FileMenu2", "UntitledSeparator", K::Normal, "-", nullptr, true},
    {"FileMenu2", "SetFavorites", K::Normal, "Set Favorites", "Cmd+-", false},
    {"FileMenu2", "UntitledSeparator0", K::Normal, "-", nullptr, true},
    {"FileMenu2", "FileQuit", K::Quit, "&Quit", "Cmd+Q", true},
    {"FileMenu2", "AboutTallovar", K::ApplicationMenu, "About Tallovar", "", true},
};

const fw::MenuRow kEditMenu[] = {
    {nullptr, "EditMenu", K::Normal, "&Edit", "", true},
    {"EditMenu", "EditSelectAll", K::Normal, "Select &All", "Cmd+A", true},
};

}  // namespace

MainMenu& MainMenu::Instance() {
  static MainMenu* instance = new MainMenu();  // lives until the program ends
  return *instance;
}

MainMenu::MainMenu() {
  // File is added before Edit.
  Untitled0();
  Untitled1();
}

void MainMenu::Untitled0() { fw::AddMenuRows(*this, kFileMenu); }
void MainMenu::Untitled1() { fw::AddMenuRows(*this, kEditMenu); }

fw::MenuItem& FindMenuItem(fw::MenuBar* bar, const char* name) {
  if (!bar) throw fw::NilObjectException("The window has no menu bar");
  fw::MenuItem* item = bar->Find(name);
  if (!item) throw fw::NilObjectException(std::string("No menu item named ") + name);
  return *item;
}

fw::MenuItem& ChangeSport() {
  auto* app = fw::Application::Current();
  // With no current application a null bar goes in, which FindMenuItem turns into an exception.
  return FindMenuItem(app ? app->menuBar() : nullptr, "ChangeSport");
}
