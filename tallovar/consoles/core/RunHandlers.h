#pragma once
// Running a control's change handler once from code, also when the value it
// is given is the value it has (which fires nothing by itself). The consoles
// and the statistics editors drive their own lists and radios so.
#include <QString>

namespace fw {
class ComboBox;
class EditField;
class RadioButton;
}  // namespace fw

namespace run_handler {

// Runs the radio's handler once: by turning it on, or, when it is on
// already, by calling it.
void RunOn(fw::RadioButton& radio);
// Gives the box or field the text and runs its change handler once.
void RunText(fw::ComboBox& box, const QString& text);
void RunText(fw::EditField& field, const QString& text);

}  // namespace run_handler
