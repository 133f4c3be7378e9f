/*
 * Builds the concrete control for a spec's kind, handing each the window and the spec. Several
 * kinds share one class: BevelButton is built as PushButton, TabPanel as PagePanel, and Separator,
 * ProgressWheel, Rectangle, RoundRectangle and Oval all as Shape, which tells them apart by the
 * spec it is given. The caller owns the returned control.
 */
#include "framework/Controls.h"

namespace fw {

std::unique_ptr<Control> MakeControl(Window& window, const ControlSpec& spec) {
  switch (spec.kind) {
    case Kind::Label: return std::make_unique<Label>(window, spec);
    case Kind::BevelButton:
    case Kind::PushButton: return std::make_unique<PushButton>(window, spec);
    case Kind::RadioButton: return std::make_unique<RadioButton>(window, spec);
    case Kind::CheckBox: return std::make_unique<CheckBox>(window, spec);
    case Kind::EditField: return std::make_unique<EditField>(window, spec);
    case Kind::ComboBox: return std::make_unique<ComboBox>(window, spec);
    case Kind::PopupMenu: return std::make_unique<PopupMenu>(window, spec);
    case Kind::ListBox: return std::make_unique<ListBox>(window, spec);
    case Kind::GroupBox: return std::make_unique<GroupBox>(window, spec);
    case Kind::Canvas: return std::make_unique<Canvas>(window, spec);
    case Kind::PagePanel:
    case Kind::TabPanel: return std::make_unique<PagePanel>(window, spec);
    case Kind::Arrow: return std::make_unique<Arrow>(window, spec);
    case Kind::UpDownArrows: return std::make_unique<UpDownArrows>(window, spec);
    case Kind::Separator:
    case Kind::ProgressWheel:
    case Kind::Rectangle:
    case Kind::RoundRectangle:
    case Kind::Oval: return std::make_unique<Shape>(window, spec);
    case Kind::Timer: return std::make_unique<Timer>(window, spec);
    case Kind::Thread: return std::make_unique<Thread>(window, spec);
  }
  // Reached only for a kind value outside the listed enumerators.
  return nullptr;
}

}  // namespace fw
