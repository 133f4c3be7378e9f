#pragma once
#include <QKeySequence>
#include <QString>
#include <memory>
#include <span>
#include <vector>

namespace fw {

// One item of the menu tree. A menu title is an item with children.
class MenuItem {
 public:
  enum class Kind { Normal, ApplicationMenu, Quit };

  explicit MenuItem(Kind kind = Kind::Normal) : kind_(kind) {}
  virtual ~MenuItem() = default;

  QString Name;
  QString Text;              // "&" before the access letter, "-" for a separator
  QString KeyboardShortcut;  // "Cmd+Shift+S" notation; Cmd is Ctrl here
  bool AutoEnable = true;
  bool Enabled = true;

  Kind kind() const { return kind_; }
  bool IsSeparator() const { return Text == "-"; }
  void Append(std::unique_ptr<MenuItem> item);
  const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }
  MenuItem* Parent() const { return parent_; }

  // Looks the name up through the whole tree below this item (letter case ignored).
  MenuItem* Find(const QString& name);
  // The shortcut as a key sequence ("Cmd" becomes Ctrl); empty when none.
  QKeySequence Sequence() const;

  template <class F>
  void ForEach(F&& visit) {
    for (auto& child : children_) {
      visit(*child);
      child->ForEach(visit);
    }
  }

 private:
  Kind kind_;
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> children_;
};

// The menu bar: the root of the tree, shared by every window that shows it.
class MenuBar : public MenuItem {
 public:
  MenuBar() = default;
};

// One row of a menu table: a menu title (no parent) or an item under a title.
struct MenuRow {
  const char* parent;  // nullptr: a menu title on the bar
  const char* name;
  MenuItem::Kind kind;
  const char* text;
  const char* shortcut;  // nullptr: none set
  bool autoEnable;
};

// Appends the rows in order; a row's parent must come before it.
void AddMenuRows(MenuBar& bar, std::span<const MenuRow> rows);

}  // namespace fw
