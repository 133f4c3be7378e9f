/*
 * EscapeCaret stores each apostrophe as a caret, and UnescapeCaret turns every caret back into an
 * apostrophe. A caret the user typed is therefore stored unchanged but shown as an apostrophe.
 */
#include "common/Escaping.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Escaping, ApostrophesAreStoredAsCarets) {
  struct Case {
    QString shown, stored;
  };
  const Case cases[] = {{"St. Orlan's", "St. Orlan^s"}, {"''", "^^"}, {"plain", "plain"}, {"", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeCaret(c.shown), c.stored);
    EXPECT_EQ(UnescapeCaret(c.stored), c.shown);
  }
}

TEST(Escaping, ATypedCaretIsShownAsAnApostrophe) {
  EXPECT_EQ(EscapeCaret("a^b"), "a^b");
  EXPECT_EQ(UnescapeCaret(EscapeCaret("a^b'c")), "a'b'c");
  // Escaping what is shown finds the stored text again.
  EXPECT_EQ(EscapeCaret(UnescapeCaret("a^b^c")), "a^b^c");
}
