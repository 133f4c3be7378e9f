#pragma once
#include "framework/windows/Menu.h"

namespace rostavel {

// Rostavel's one menu bar: File (Change Sport, Quit, About) and Edit (Undo, Cut, Copy,
// Paste, Delete, Select All). Every window shows this same instance.
class MenuBar1 : public fw::MenuBar {
 public:
  static MenuBar1& Instance();  // created on first use, kept for the run

 private:
  MenuBar1();
  void Untitled0();  // the File menu
  void Untitled1();  // the Edit menu
};

}  // namespace rostavel
