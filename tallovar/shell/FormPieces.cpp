/*
 * Supplies pieces both forms share: swatch properties, a press handler that repaints a swatch from
 * the colour picker, and a Cancel-first caution alert.
 */
#include "tallovar/shell/FormPieces.h"

#include "framework/base/Dialogs.h"
#include "framework/controls/Controls.h"

fw::Props SwatchProps(const QColor& fill) {
  return {
      {"FillColor", fill}, {"BorderColor", QColor(0, 0, 0)}, {"BorderWidth", 1}, {"OvalWidth", 16}, {"OvalHeight", 16}};
}

bool PickSwatchColor(fw::Shape& swatch) {
  swatch.SetFillColor(fw::SelectColor("Select a Color", swatch.FillColor()));
  return false;
}

bool Confirm(const QString& message, const QString& explanation, const QString& goCaption) {
  fw::AlertSpec alert;
  alert.icon = 1;  // caution
  alert.message = message;
  alert.explanation = explanation;
  alert.actionCaption = "Cancel";
  alert.alternateCaption = goCaption;
  alert.alternateVisible = true;
  // Only the alternate button counts as consent; Cancel or any other outcome gives false.
  return fw::ShowAlert(alert) == fw::AlertButton::Alternate;
}
