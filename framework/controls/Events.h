/*
 * Maps a control's handler slot, given as a pointer to a member of one of the control classes, to
 * the name of the event it serves. It does this by checking, at compile time, which pairs in a
 * fixed table have the slot's exact type, and then comparing only those pairs at run time.
 */
#pragma once
// The events of the control kinds by name, so a window can say which handlers it bound.
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/controls/Controls.h"

namespace fw {

// The table is a tuple, not an array, because each pair's pointer has its own class and member
// type. Names repeat across classes, so the name alone never tells the class.
inline const auto kControlEvents =
    std::make_tuple(std::pair{&EditField::TextChange, "TextChange"}, std::pair{&EditField::KeyDown, "KeyDown"},
                    std::pair{&EditField::LostFocus, "LostFocus"}, std::pair{&PushButton::Action, "Action"},
                    std::pair{&RadioButton::Action, "Action"},
                    std::pair{&RadioButton::LostFocus, "LostFocus"}, std::pair{&CheckBox::Action, "Action"},
                    std::pair{&RowList::KeyDown, "KeyDown"}, std::pair{&ComboBox::Change, "Change"},
                    std::pair{&ComboBox::ChosenAgain, "ChosenAgain"},
                    std::pair{&PopupMenu::Change, "Change"}, std::pair{&ListBox::Change, "Change"},
                    std::pair{&ListBox::CellKeyDown, "CellKeyDown"}, std::pair{&ListBox::CellClick, "CellClick"},
                    std::pair{&ListBox::CellAction, "CellAction"}, std::pair{&PagePanel::Change, "Change"},
                    std::pair{&Canvas::Paint, "Paint"}, std::pair{&Canvas::MouseDown, "MouseDown"},
                    std::pair{&Arrow::MouseDown, "MouseDown"}, std::pair{&UpDownArrows::Up, "Up"},
                    std::pair{&UpDownArrows::Down, "Down"}, std::pair{&Shape::MouseDown, "MouseDown"},
                    std::pair{&Timer::Action, "Action"}, std::pair{&Thread::Run, "Run"});

// The name of the event a control's handler slot serves ("Action", "Change", ...).
template <class C, class F>
const char* EventName(F C::*slot) {
  // This is the name returned when the slot matches no pair in the table.
  const char* name = "Event";
  const auto match = [&](const auto& event) {
    // Pairs whose pointer type differs from the slot's are dropped at compile time, because
    // comparing member pointers of unrelated types would not compile.
    if constexpr (std::is_same_v<std::decay_t<decltype(event.first)>, F C::*>)
      if (event.first == slot) name = event.second;
  };
  // The fold visits every pair with no early exit, so if two pairs of the slot's type held an
  // equal pointer, the later name would win.
  std::apply([&](const auto&... events) { (match(events), ...); }, kControlEvents);
  return name;
}

}  // namespace fw
