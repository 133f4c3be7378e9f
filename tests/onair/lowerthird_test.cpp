/*
 * Checks the lower-third routine, Scripts::Lowerthird, which looks at the lowerthird canvas's
 * backdrop and then decides which of the twelve labels show and where the four heading and four
 * stat columns stand. Shown and Columns read the live labels of the single scoreboard window after
 * the routine runs. Each table case sets a backdrop, runs the routine and compares both readings,
 * then closes every window. Two further tests check that a hidden heading is still fitted, and
 * that with no picture file the basic layout stands.
 */
#include <QFile>
#include <array>

#include "tallovar/onair/Lowerthird.h"
#include "tests/onair/OnAirFixture.h"

namespace {

using LowerthirdTest = OnAirTest;

// Every label the routine may show or hide, in one fixed order; Shown keeps this order, so
// expected lists must be written in it too.
const QStringList kLabels{"txt_top", "txt_bot", "txt_pos", "txt_team", "txt_h1", "txt_h2",
                          "txt_h3",  "txt_h4",  "txt_s1",  "txt_s2",   "txt_s3", "txt_s4"};

// Collects, in kLabels order, the names of the labels that are visible right now.
QStringList Shown() {
  QStringList shown;
  for (const QString& name : kLabels)
    if (fw::Single<wdw_Scoreboard>().Get<fw::Label>(name).Visible()) shown << name;
  return shown;
}

// Returns the Left of the four labels prefix1 to prefix4; for example "txt_h" reads txt_h1,
// txt_h2, txt_h3 and txt_h4.
std::array<int, 4> Columns(const char* prefix) {
  std::array<int, 4> lefts{};
  for (int i = 0; i < 4; ++i)
    lefts[i] = fw::Single<wdw_Scoreboard>().Get<fw::Label>(prefix + QString::number(i + 1)).Left();
  return lefts;
}

// One backdrop with the labels it must leave visible and the column lefts that both the heading
// row and the stat row must share.
struct LayoutCase {
  const char* name;
  fw::PicturePtr (*backdrop)();
  QStringList shown;
  std::array<int, 4> columns;
};

TEST_F(LowerthirdTest, TheBackdropObjectChoosesTheLayout) {
  ASSERT_NE(Pictures::lt_4(), nullptr);
  // The column spacing follows the backdrop. lt_4 steps by 94 (162, 256, 350, 444) and lt_3 steps
  // by 126. lt_basic leaves the hidden columns at 162, 260, 358, 454, and any other picture stacks
  // all four at 162.
  const LayoutCase cases[] = {
      {"lt_4",
       Pictures::lt_4,
       {"txt_top", "txt_pos", "txt_team", "txt_h1", "txt_h2", "txt_h3", "txt_h4", "txt_s1", "txt_s2", "txt_s3",
        "txt_s4"},
       {162, 256, 350, 444}},
      {"lt_3",
       Pictures::lt_3,
       {"txt_top", "txt_pos", "txt_team", "txt_h1", "txt_h2", "txt_h3", "txt_s1", "txt_s2", "txt_s3"},
       {162, 288, 414, 540}},
      {"lt_basic",
       Pictures::lt_basic,
       {"txt_top", "txt_bot", "txt_pos", "txt_team"},
       {162, 260, 358, 454}},                                            // columns stay
      {"another picture", Pictures::yardage, {}, {162, 162, 162, 162}},  // no visibility change; columns stacked
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    canvas("lowerthird").SetBackdrop(c.backdrop());
    Scripts::Lowerthird(canvas("lowerthird"));
    EXPECT_EQ(Shown().join(' ').toStdString(), c.shown.join(' ').toStdString());
    EXPECT_EQ(Columns("txt_h"), c.columns);
    EXPECT_EQ(Columns("txt_s"), c.columns);
    // 82 is the lowerthird canvas's design left, so the top line sits 86 px inside it whatever the
    // backdrop.
    EXPECT_EQ(label("txt_top").Left(), 82 + 86);
    EXPECT_EQ(label("txt_top").Width(), 370);
    ui::CloseAllWindows();  // the next case starts from the design layout
  }
}

// The heading is fitted to its text even when the chosen layout hides it, so a later layout that
// shows it finds it already sized.
TEST_F(LowerthirdTest, HeadingsAreFittedEvenWhenHidden) {
  label("txt_h1").SetText("FIELD GOALS MADE-ATTEMPTED");
  canvas("lowerthird").SetBackdrop(Pictures::lt_basic());
  Scripts::Lowerthird(canvas("lowerthird"));
  EXPECT_FALSE(label("txt_h1").Visible());
  // The long text forces txt_h1 below the size of 18 that its untouched neighbour txt_h2 keeps.
  EXPECT_LT(label("txt_h1").TextSize(), 18);
  EXPECT_EQ(label("txt_h2").TextSize(), 18);
}

TEST_F(LowerthirdTest, WithoutThePictureFileEveryTestHoldsAndTheBasicLayoutStands) {
  // Deletes the lower third's picture file from the test folder; Forget then drops the pictures
  // already loaded, so the canvas has no backdrop at all.
  ASSERT_TRUE(QFile::remove(folder.path() + "/resources/lt.jpg"));
  Pictures::testing::Forget();
  ASSERT_EQ(canvas("lowerthird").Backdrop(), nullptr);
  // With a null backdrop the routine must still run and pick the basic layout, the same as
  // lt_basic.
  Scripts::Lowerthird(canvas("lowerthird"));
  EXPECT_EQ(Shown(), QStringList({"txt_top", "txt_bot", "txt_pos", "txt_team"}));
  EXPECT_EQ(Columns("txt_h"), (std::array<int, 4>{162, 260, 358, 454}));
}

}  // namespace
