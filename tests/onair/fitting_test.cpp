#include <QColor>

#include "framework/base/Text.h"
#include "framework/drawing/Picture.h"
#include "tallovar/onair/ColorItem.h"
#include "tallovar/onair/SyncPopup.h"
#include "tallovar/onair/TextFitting.h"
#include "tests/onair/OnAirFixture.h"

namespace {

using FittingTest = OnAirTest;

// The plain width of the label's text at a size, as the fitting measures it.
int PlainWidth(const fw::Label& label, int size) {
  const fw::PicturePtr scratch = fw::Picture::New(1, 1);
  scratch->Graphics().TextFont = label.TextFont();
  scratch->Graphics().TextSize = size;
  return scratch->Graphics().StringWidth(label.Text());
}

TEST_F(FittingTest, TextGetsTheLargestSizeThatFitsButNeverBelowOnePixel) {
  struct Case {
    const char* text;
    int requested;
    int expected;  // 0: the largest size that fits, checked by measuring
  };
  const Case cases[] = {
      {"", 30, 30},               // nothing to fit
      {"MARR", 30, 30},           // fits already
      {"KESTWOOD PINES", 30, 0},  // shrinks to fit
      {"W", 0, 1},                // size 0 is not the larger default size
      {"MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", 30,
       1},
  };
  fw::Label& home = label("txt_home");  // 100 wide, on-air face
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    home.SetText(c.text);
    home.SetTextSize(7);  // the size before plays no part
    Scripts::ResizeText(home, c.requested);
    if (c.expected > 0) {
      EXPECT_EQ(home.TextSize(), c.expected);
    } else {
      const int size = int(home.TextSize());
      EXPECT_LT(size, c.requested);
      EXPECT_LE(PlainWidth(home, size), home.Width());
      EXPECT_GT(PlainWidth(home, size + 1), home.Width());
    }
  }
}

// Typed text is written with every "&" doubled; it is fitted as it shows.
TEST_F(FittingTest, AnAmpersandIsMeasuredAsShown) {
  fw::Label& home = label("txt_home");
  home.SetText("W&W");
  home.SetWidth(PlainWidth(home, 30));  // "W&W" just fits at 30
  home.SetText(fw::Literal("W&W"));
  Scripts::ResizeText(home, 30);
  EXPECT_EQ(home.TextSize(), 30);
}

TEST_F(FittingTest, BoldPlaysNoPartInTheFit) {
  fw::Label& plain = label("txt_homecom");
  fw::Label& bold = label("txt_homeFS");
  for (fw::Label* name : {&plain, &bold}) {
    name->SetText("ST. ORLAN'S HARRIERS OF THE NORTH");
    name->SetWidth(328);
  }
  Scripts::ResizeText(plain, 50);
  Scripts::ResizeText(bold, 50);
  ASSERT_TRUE(bold.Bold());
  EXPECT_EQ(bold.TextSize(), plain.TextSize());
}

TEST_F(FittingTest, AColourTileIsTheMaskShapeShadedToBlack) {
  const fw::PicturePtr mask = Pictures::mask_scorebar_team();
  ASSERT_NE(mask, nullptr);
  fw::Canvas& tileCanvas = canvas("cvs_homecolor");
  Scripts::ColorItem(mask, QColor(0xFF, 0xFF, 0xFF), tileCanvas);
  const fw::PicturePtr tile = tileCanvas.Backdrop();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->Width(), mask->Width());  // the mask's size, not the canvas's
  EXPECT_EQ(tile->Height(), mask->Height());
  const int h = tile->Height();
  EXPECT_EQ(tile->Graphics().Pixel(0, 0), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_NEAR(tile->Graphics().Pixel(0, h / 2).red(), 128, 2);
  EXPECT_LE(tile->Graphics().Pixel(0, h - 1).red(), 255 / h + 1);
  ASSERT_TRUE(tile->HasMask());
  for (int y : {0, h / 2, h - 1})
    EXPECT_EQ(tile->Mask()->Graphics().Pixel(mask->Width() / 2, y), mask->Graphics().Pixel(mask->Width() / 2, y));

  Scripts::ColorItem(mask, QColor(0, 0, 0), tileCanvas);
  EXPECT_NE(tileCanvas.Backdrop(), tile);  // a new tile every call
  EXPECT_EQ(tileCanvas.Backdrop()->Graphics().Pixel(3, 0), QColor(0, 0, 0));
}

TEST_F(FittingTest, AMissingMaskLeavesTheCanvasAsItIs) {
  fw::Canvas& tileCanvas = canvas("cvs_fs_homecolor");
  const fw::PicturePtr before = tileCanvas.Backdrop();
  Scripts::ColorItem(nullptr, QColor(0xBB, 0, 0), tileCanvas);
  EXPECT_EQ(tileCanvas.Backdrop(), before);
}

// Two position lists; the target records every selection its change handling sees.
class ListsWindow : public fw::Window {
 public:
  QList<int> selections;

 protected:
  void CreateControls() override {
    static const fw::ControlSpec kControls[] = {{"pop_target", fw::Kind::PopupMenu, 10, 10, 120, 22},
                                                {"pop_source", fw::Kind::PopupMenu, 10, 40, 120, 22}};
    AddControls(kControls);
    Bind(&fw::PopupMenu::Change, "pop_target", this, &ListsWindow::pop_target_Change);
  }
  void pop_target_Change() { selections << Get<fw::PopupMenu>("pop_target").ListIndex(); }
};

TEST_F(FittingTest, ListMatchingStepsFromTheTopAndNeverPastTheEnd) {
  struct Case {
    int targetBefore;  // -1: no row chosen yet
    const char* wanted;
    QList<int> selections;
    int after;
  };
  const Case cases[] = {
      {-1, "QB", {0}, 0},         // first row: selected twice, the second changes nothing
      {-1, "wr", {0, 1, 2}, 2},   // letter case ignored
      {2, "WR", {0, 1, 2}, 2},    // already there: still steps through
      {1, "K", {0, 1, 2, 3}, 3},  // no match: ends on the last row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    auto& window = fw::Single<ListsWindow>();
    auto& target = window.Get<fw::PopupMenu>("pop_target");
    auto& source = window.Get<fw::PopupMenu>("pop_source");
    for (const char* row : {"QB", "RB", "WR", "TE"}) target.AddRow(row);
    source.AddRow(c.wanted);
    source.SetListIndex(0);
    if (c.targetBefore >= 0) target.SetListIndex(c.targetBefore);
    window.selections.clear();
    Scripts::SyncPopup(target, source);
    EXPECT_EQ(window.selections, c.selections);
    EXPECT_EQ(target.ListIndex(), c.after);
    window.Close();
  }
}

TEST_F(FittingTest, ListMatchingLeavesAnEmptyTargetAlone) {
  auto& window = fw::Single<ListsWindow>();
  window.Get<fw::PopupMenu>("pop_source").AddRow("QB");
  window.Get<fw::PopupMenu>("pop_source").SetListIndex(0);
  Scripts::SyncPopup(window.Get<fw::PopupMenu>("pop_target"), window.Get<fw::PopupMenu>("pop_source"));
  EXPECT_TRUE(window.selections.isEmpty());
  EXPECT_EQ(window.Get<fw::PopupMenu>("pop_target").ListIndex(), -1);
}

}  // namespace
