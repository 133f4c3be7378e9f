/*
 * Fires a control's handler exactly once from code. Changing the value fires it; when the value
 * would not change, the bound handler, if any, is called directly.
 */
#include "tallovar/consoles/core/RunHandlers.h"

#include "framework/controls/Controls.h"

namespace run_handler {

void RunOn(fw::RadioButton& radio) {
  if (!radio.Value())
    radio.SetValue(true);
  else if (radio.Action)
    radio.Action();
}

void RunText(fw::ComboBox& box, const QString& text) {
  if (box.Text() != text)
    box.SetText(text);
  else if (box.Change)
    box.Change();
}

void RunText(fw::EditField& field, const QString& text) {
  if (field.Text() != text)
    field.SetText(text);
  else if (field.TextChange)
    field.TextChange();
}

}  // namespace run_handler
