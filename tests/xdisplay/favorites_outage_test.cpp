// A team's name typed into Set Favorites on a real X display under a window manager
// (which gives a new window the keyboard, as a desktop does) while the database file is
// gone, with the program's real message boxes: the team look-up that runs at every key
// tells the outage once, and its message leaves the keyboard with the team box, so no
// key typed on while it is up is lost; the message is titled as the program's windows are.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "framework/base/Dialogs.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tests/support/xdisplay/Questions.h"
#include "tests/xdisplay/TallovarOnX.h"

namespace {

// The program's own message boxes for as long as it lives, each noted as it shows.
class RealMessages {
 public:
  RealMessages() : scripted_(fw::SetDialogResponder(nullptr)) {
    QObject::connect(&watch_, &QTimer::timeout, [this] { Look(); });
    watch_.start(1);
  }
  ~RealMessages() {
    watch_.stop();
    fw::SetDialogResponder(scripted_);
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(window)) window->close();
  }

  // The text of every box shown so far.
  QStringList Seen() {
    Look();
    return seen_;
  }
  // A box that holds the program until answered is answered, as the operator answers
  // it once done typing.
  static void AnswerModal() {
    if (auto* modal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) modal->accept();
  }

 private:
  void Look() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (!box || !box->isVisible() || noted_.contains(box)) continue;
      noted_ << box;
      seen_ << box->text();
    }
  }

  fw::DialogResponder* scripted_;
  QTimer watch_;
  QList<QMessageBox*> noted_;
  QStringList seen_;
};

using FavoritesOutageOnX = TallovarOnX;

TEST_F(FavoritesOutageOnX, TypingWithTheFileGoneTellsOnceAndKeepsEveryKey) {
  ASSERT_TRUE(xdisplay::HasWindowManager()) << "tests/CMakeLists.txt asks for one";
  auto& editor = fw::Single<wdw_SetFavorites>();
  auto& team = editor.Get<fw::ComboBox>("cbx_teamname");
  xdisplay::Click(team);
  folder.removeDatabase();
  {
    RealMessages messages;
    xdisplay::TypeOn("Nowhere FC", RealMessages::AnswerModal);
    EXPECT_EQ(team.Text().toStdString(), "Nowhere FC");
    EXPECT_EQ(messages.Seen().join(" | ").toStdString(),
              "The Database is Not Connected: " + folder.databaseMissing().toStdString());
    EXPECT_EQ(QApplication::focusWidget(), team.widget()) << "the keyboard left the team box";
    xdisplay::Sync();
    int notices = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(window) && window->isVisible() && ++notices) xdisplay::ExpectTitled(window);
    EXPECT_EQ(notices, 1) << "the notice up";
  }
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
}

}  // namespace
