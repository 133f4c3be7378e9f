#pragma once
#include "framework/windows/Menu.h"

// The main program's one menu bar: File (Change Sport, Set Favorites, Quit,
// About) and Edit (Select All). Every window shows this same instance.
class MainMenu : public fw::MenuBar {
 public:
  static MainMenu& Instance();  // created on first use, kept for the run

 private:
  MainMenu();
  void Untitled0();  // the File menu
  void Untitled1();  // the Edit menu
};

// The Change Sport item, looked up by name through the application's bar.
fw::MenuItem& ChangeSport();

// Menu-item accessors of a window that carries the menu bar: each looks its
// item up by name through the window's bar.
template <class W>
class MenuItemAccessors {
 public:
  fw::MenuItem& EditMenu() { return Item("EditMenu"); }
  fw::MenuItem& EditSelectAll() { return Item("EditSelectAll"); }
  fw::MenuItem& FileMenu2() { return Item("FileMenu2"); }
  fw::MenuItem& AboutTallovar() { return Item("AboutTallovar"); }
  fw::MenuItem& FileQuit() { return Item("FileQuit"); }
  fw::MenuItem& UntitledSeparator0() { return Item("UntitledSeparator0"); }
  fw::MenuItem& SetFavorites() { return Item("SetFavorites"); }
  fw::MenuItem& UntitledSeparator() { return Item("UntitledSeparator"); }
  fw::MenuItem& ChangeSport() { return Item("ChangeSport"); }

 private:
  fw::MenuItem& Item(const char* name);
};

fw::MenuItem& FindMenuItem(fw::MenuBar* bar, const char* name);

template <class W>
fw::MenuItem& MenuItemAccessors<W>::Item(const char* name) {
  return FindMenuItem(static_cast<W*>(this)->menuBar(), name);
}
