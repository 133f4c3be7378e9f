/*
 * Opens the About box and the loading window on a fresh program folder, with script state reset
 * before each test and every window closed after it. The About test runs the menu item twice:
 * after the first run it overwrites the version label, and the second run must show the same
 * single window with that overwritten text still in place.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "framework/controls/Controls.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_about.h"
#include "tallovar/shell/wdw_loading.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"

namespace {

class SmallWindows : public ::testing::Test {
 protected:
  void SetUp() override { Scripts::testing::Reset(); }
  void TearDown() override { ui::CloseAllWindows(); }
  ProgramFolder folder;
};

TEST_F(SmallWindows, AboutShowsThreeVersionNumbersAndOpensOnce) {
  Scoreboard& app = TallovarApp();
  // The About box builds its version line from the application version.
  QCoreApplication::setApplicationVersion("2.4.0");

  ASSERT_TRUE(app.RunMenuItem(*MainMenu::Instance().Find("AboutTallovar")));
  auto* about = fw::IfOpen<wdw_about>();
  ASSERT_TRUE(about);
  EXPECT_EQ(about->Title(), "About Tallovar");
  EXPECT_EQ(about->Get<fw::Label>("txt_version").Text(), "Version 2.4.0");
  EXPECT_TRUE(about->Get<fw::Canvas>("Canvas1").Backdrop());
  ui::Screenshot(*about, "about_box");

  // Any rewrite of the label by a second opening would wipe this mark.
  about->Get<fw::Label>("txt_version").SetText("marked");
  app.RunMenuItem(*MainMenu::Instance().Find("AboutTallovar"));
  EXPECT_EQ(fw::WindowCount(), 1);
  EXPECT_EQ(fw::IfOpen<wdw_about>(), about);
  EXPECT_EQ(about->Get<fw::Label>("txt_version").Text(), "marked");  // not written again
}

TEST_F(SmallWindows, ProgressWindowShowsLogoAndMessageButNeverTheWheel) {
  auto& loading = fw::Single<wdw_loading>();
  EXPECT_EQ(loading.Title(), "Loading Scoreboard...");
  EXPECT_EQ(loading.Get<fw::Label>("StaticText1").Text(), "Tallovar is generating your scoreboard...");
  EXPECT_FALSE(loading.Get<fw::Shape>("wheel").Visible());
  EXPECT_TRUE(loading.Get<fw::Canvas>("Canvas1").Backdrop());
}

}  // namespace
