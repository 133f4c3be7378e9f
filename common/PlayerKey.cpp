/*
 * Converts between a player's first and last name and the text of a list entry. Stored names are
 * unescaped for display. A combo box's text is matched against the rows it was built from before
 * it is split.
 */
#include "common/PlayerKey.h"

#include "common/Escaping.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"

namespace common {

PlayerKey SplitPlayerName(const QString& listText) {
  const QString blank = QStringLiteral(" ");
  return {fw::NthField(listText, blank, 1), fw::NthField(listText, blank, 2)};
}

PlayerKey ChosenPlayerKey(const fw::ComboBox& box, const std::vector<PlayerKey>& listed) {
  const QString shown = box.Text();
  // A row counts only when a key exists for it and its text still equals the shown text, so edited
  // text falls through to the split.
  const auto listedAs = [&](int row) { return row >= 0 && size_t(row) < listed.size() && box.List(row) == shown; };
  if (listedAs(box.ListIndex())) return listed[size_t(box.ListIndex())];
  for (int row = 0; row < box.ListCount(); ++row)
    if (listedAs(row)) return listed[size_t(row)];
  return SplitPlayerName(shown);
}

QString PlayerListText(const QString& storedFirst, const QString& storedLast) {
  return UnescapeCaret(storedFirst) + " " + UnescapeCaret(storedLast);
}

}  // namespace common
