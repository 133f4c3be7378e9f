/*
 * Builds and searches the menu tree: AddMenuRows turns each table row into an item and appends it
 * under the item its parent name finds, so a parent row must come first. Find walks each child
 * before that child's own subtree, letter case ignored, so among duplicate names the first in that
 * order wins.
 */
#include "framework/windows/Menu.h"

#include "framework/base/Failure.h"

namespace fw {

void MenuItem::Append(std::unique_ptr<MenuItem> item) {
  item->parent_ = this;
  children_.push_back(std::move(item));
}

MenuItem* MenuItem::Find(const QString& name) {
  for (auto& child : children_) {
    if (child->Name.compare(name, Qt::CaseInsensitive) == 0) return child.get();
    if (MenuItem* found = child->Find(name)) return found;
  }
  return nullptr;
}

QKeySequence MenuItem::Sequence() const {
  if (KeyboardShortcut.isEmpty()) return {};
  QString text = KeyboardShortcut;
  // The match ignores case: "cmd+S" becomes "Ctrl+S".
  text.replace("Cmd+", "Ctrl+", Qt::CaseInsensitive);
  // Qt reads "Ctrl+-" as Ctrl and the minus key; it has no key named "Minus".
  return QKeySequence::fromString(text, QKeySequence::PortableText);
}

void AddMenuRows(MenuBar& bar, std::span<const MenuRow> rows) {
  for (const MenuRow& row : rows) {
    auto item = std::make_unique<MenuItem>(row.kind);
    item->Name = row.name;
    item->AutoEnable = row.autoEnable;
    item->Text = row.text;
    if (row.shortcut) item->KeyboardShortcut = row.shortcut;
    // A parent named anywhere in the tree is taken, not only a title on the bar.
    MenuItem* parent = row.parent ? bar.Find(row.parent) : &bar;
    if (!parent) throw Failure(QString("Menu row %1 comes before its menu %2").arg(row.name, row.parent));
    parent->Append(std::move(item));
  }
}

}  // namespace fw
