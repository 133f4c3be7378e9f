#include "framework/Menu.h"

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
  text.replace("Cmd+", "Ctrl+", Qt::CaseInsensitive);
  // Qt reads "Ctrl+-" as Ctrl and the minus key; it has no key named "Minus".
  return QKeySequence::fromString(text, QKeySequence::PortableText);
}

}  // namespace fw
