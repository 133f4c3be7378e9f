// Return on Rostavel's entry form, tapped quickly, presses Add to Queue, whose message
// asks for the names: its release reaches the program once the message blocks the form
// (Qt drops it there). However the message is answered, Return is not held afterwards:
// the school field, which reads a held Return as the key that moves on, takes what is
// typed into it.
#include "tests/companion/RostavelFixture.h"
#include "tests/support/xdisplay/Questions.h"
#include "tests/support/xdisplay/XDisplay.h"

namespace {

using xdisplay::Answer;

class RostavelKeysAfterAMessage : public RostavelTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(RostavelKeysAfterAMessage, TheSchoolFieldTakesWhatIsTyped) {
  auto& entry = OpenEntry();
  xdisplay::Focus(entry);
  entry.SetFocus();  // no field: Return goes to the form's default button
  xdisplay::TapAndAnswer(XK_Return, 0, GetParam(), "OK", "");
  EXPECT_EQ(entry.Get<fw::ListBox>("lbox_manstats").ListCount(), 0);
  xdisplay::Click(entry.Find("edit_impschool"));
  xdisplay::Type("Yale");
  EXPECT_EQ(entry.Get<fw::EditField>("edit_impschool").Text(), "Yale");
}

INSTANTIATE_TEST_SUITE_P(Answers, RostavelKeysAfterAMessage,
                         ::testing::Values(Answer::Stay, Answer::Escape, Answer::Return, Answer::CloseBox,
                                           Answer::AwayAndBack),
                         [](const auto& info) { return xdisplay::NameOf(info.param); });

}  // namespace
