/*
 * Builds Rostavel's menu bar once from two static row tables, File and then Edit. Each row gives
 * its parent menu, its own name, its kind, its caption and its shortcut, followed by a flag.
 */
#include "companion/MenuBar1.h"

namespace rostavel {
namespace {

using K = fw::MenuItem::Kind;

// The first row has no parent and names the menu that the later rows list as their parent. Rows
// captioned "-" pass a null shortcut, while the others pass text, even if it is empty.
const fw::MenuRow kFileMenu[] = {
    {nullptr, "FileMenu", K::Normal, "&File", "", true},
    {"FileMenu", "ChangeSport", K::Normal, "Change Sport", "Cmd+Shift+S", true},
    {"FileMenu", "UntitledSeparator", K::Normal, "-", nullptr, true},
    {"FileMenu", "FileQuit", K::Quit, "Quit Rostavel", "Cmd+Q", true},
    {"FileMenu", "AboutRostavel", K::Normal, "About Rostavel", "", true},
};

const fw::MenuRow kEditMenu[] = {
    {nullptr, "EditMenu", K::Normal, "&Edit", "", true},
    {"EditMenu", "EditUndo", K::Normal, "&Undo", "Cmd+Z", true},
    {"EditMenu", "UntitledMenu1", K::Normal, "-", nullptr, true},
    {"EditMenu", "EditCut", K::Normal, "Cu&t", "Cmd+X", true},
    {"EditMenu", "EditCopy", K::Normal, "&Copy", "Cmd+C", true},
    {"EditMenu", "EditPaste", K::Normal, "&Paste", "Cmd+V", true},
    {"EditMenu", "EditClear", K::Normal, "&Delete", "", true},
    {"EditMenu", "UntitledMenu0", K::Normal, "-", nullptr, true},
    {"EditMenu", "EditSelectAll", K::Normal, "Select &All", "Cmd+A", true},
};

}  // namespace

MenuBar1& MenuBar1::Instance() {
  // The bar is allocated and never deleted, so it outlives every window that shows it, whatever
  // the order of static destruction.
  static MenuBar1* instance = new MenuBar1();  // lives until the program ends
  return *instance;
}

MenuBar1::MenuBar1() {
  // The File rows are added before the Edit rows.
  Untitled0();
  Untitled1();
}

void MenuBar1::Untitled0() { fw::AddMenuRows(*this, kFileMenu); }
void MenuBar1::Untitled1() { fw::AddMenuRows(*this, kEditMenu); }

}  // namespace rostavel
