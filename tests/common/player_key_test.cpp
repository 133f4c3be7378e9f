/*
 * SplitPlayerName takes the text before the first blank as the first name and the next field as
 * the last name, dropping the rest; an empty field stays empty. PlayerListText joins unescaped
 * stored names with one blank.
 */
#include "common/PlayerKey.h"

#include <gtest/gtest.h>

using namespace common;

TEST(PlayerKey, SplitsAListEntryAtItsBlanks) {
  struct Case {
    QString text, first, last;
  };
  const Case cases[] = {
      {"Tomas Reyes", "Tomas", "Reyes"},
      {"Mary Ann Jones", "Mary", "Ann"},  // a blank inside a name is not kept
      {"Tomas  Reyes", "Tomas", ""},      // two blanks: the last name is empty
      {"Madonna", "Madonna", ""},
      {" Reyes", "", "Reyes"},
      {"", "", ""},
      {"D'Arcy O'Neil", "D'Arcy", "O'Neil"},
  };
  for (const Case& c : cases) {
    const PlayerKey key = SplitPlayerName(c.text);
    EXPECT_EQ(key.first, c.first) << c.text.toStdString();
    EXPECT_EQ(key.last, c.last) << c.text.toStdString();
  }
}

TEST(PlayerKey, ListTextShowsStoredNamesUnescaped) {
  EXPECT_EQ(PlayerListText("D^Arcy", "O^Neil"), "D'Arcy O'Neil");
  // Apostrophes contain no blank, so the list text splits back into the two unescaped names.
  const PlayerKey key = SplitPlayerName(PlayerListText("D^Arcy", "O^Neil"));
  EXPECT_EQ(key.first, "D'Arcy");
  EXPECT_EQ(key.last, "O'Neil");
}
