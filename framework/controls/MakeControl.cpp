/*
 * Builds the control object for one row of a window's description, choosing the class by the row's
 * kind and handing it the row to read the rest. Several kinds share a class, and a kind outside
 * the switch yields no control.
 */
#include "framework/controls/Controls.h"

namespace fw {

std::unique_ptr<Control> MakeControl(Window& window, const ControlSpec& row) {
  switch (row.kind) {
    case Kind::Label:
      return std::make_unique<Label>(window, row);
    case Kind::BevelButton:
    // A bevel button is built as a plain push button.
    case Kind::PushButton:
      return std::make_unique<PushButton>(window, row);
    case Kind::RadioButton:
      return std::make_unique<RadioButton>(window, row);
    case Kind::CheckBox:
      return std::make_unique<CheckBox>(window, row);
    case Kind::EditField:
      return std::make_unique<EditField>(window, row);
    case Kind::ComboBox:
      return std::make_unique<ComboBox>(window, row);
    case Kind::PopupMenu:
      return std::make_unique<PopupMenu>(window, row);
    case Kind::ListBox:
      return std::make_unique<ListBox>(window, row);
    case Kind::GroupBox:
      return std::make_unique<GroupBox>(window, row);
    case Kind::Canvas:
      return std::make_unique<Canvas>(window, row);
    case Kind::PagePanel:
    // A tab panel is built as a page panel.
    case Kind::TabPanel:
      return std::make_unique<PagePanel>(window, row);
    case Kind::Arrow:
      return std::make_unique<Arrow>(window, row);
    case Kind::UpDownArrows:
      return std::make_unique<UpDownArrows>(window, row);
    case Kind::Separator:
    case Kind::ProgressWheel:
    case Kind::Rectangle:
    case Kind::RoundRectangle:
    case Kind::Oval:
      // These five drawing kinds share Shape, which receives the row and its kind.
      return std::make_unique<Shape>(window, row);
    case Kind::Timer:
      return std::make_unique<Timer>(window, row);
    case Kind::Thread:
      return std::make_unique<Thread>(window, row);
  }
  // This is reached only for a kind value outside the switch, so callers get null and must check
  // for it.
  return nullptr;
}

}  // namespace fw
