#pragma once
// The Set Favorites window over a fresh program folder (the demo teams, networks and
// sponsors), with dialogs answered by script: the boxes, the short name, the venue
// list, the colour swatches and the buttons as a test reaches them. Every window
// closes after each test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "framework/controls/Controls.h"
#include "tallovar/base/MainMenu.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/shell/wdw_SetFavorites.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TallovarApp.h"
#include "tests/support/Ui.h"

inline const QColor kHomeDesign(0x12, 0x1E, 0x3C);
inline const QColor kAwayDesign(0xBB, 0x00, 0x00);
inline const QStringList kDemoTeams{"", "Brenmoor Tide", "Kestwood Pines", "Marrowfield Comets",
                                    "St. Orlan's Harriers"};

inline QStringList Rows(const fw::RowList& list) {
  QStringList rows;
  for (int i = 0; i < list.ListCount(); ++i) rows << list.List(i);
  return rows;
}

inline QStringList Cells(const fw::ListBox& list) {
  QStringList cells;
  for (int row = 0; row < list.ListCount(); ++row) cells << list.Cell(row, 0);
  return cells;
}

inline QStringList Empty(int rows) { return QStringList(rows, QString()); }

class Favorites : public ::testing::Test {
 protected:
  // One application object per program, so one per test binary.
  static void SetUpTestSuite() { TallovarApp(); }
  void SetUp() override { Scripts::testing::Reset(); }
  void TearDown() override { ui::CloseAllWindows(); }

  wdw_SetFavorites& Open() { return fw::Single<wdw_SetFavorites>(); }
  // Keyboard focus needs the window activated, which the platform does on its own time.
  wdw_SetFavorites& OpenActive() {
    auto& w = Open();
    EXPECT_TRUE(ui::AwaitActive(w.Handle()));
    return w;
  }
  fw::ComboBox& Box(const char* name) { return Open().Get<fw::ComboBox>(name); }
  fw::EditField& ShortName() { return Open().Get<fw::EditField>("edit_shortnamefavorite"); }
  fw::ListBox& Venues() { return Open().Get<fw::ListBox>("lbox_venuefavorites"); }
  QColor Swatch(const char* name) { return Open().Get<fw::Shape>(name).FillColor(); }
  void Press(const char* button) { ui::Click(Open().Get<fw::PushButton>(button)); }

  // The operator picks a row of a box with the mouse.
  static void Pick(fw::ComboBox& box, const QString& row) {
    auto* combo = static_cast<QComboBox*>(box.widget());
    const int index = combo->findText(row);
    ASSERT_GT(index, 0) << row.toStdString();
    emit combo->activated(index);
  }

  // The row whose cell editor holds the keyboard focus; -1 while no cell is being edited.
  int EditedRow() {
    QWidget* focus = QApplication::focusWidget();
    auto* table = static_cast<QTableView*>(Venues().widget());
    if (!qobject_cast<QLineEdit*>(focus) || focus->parentWidget() != table->viewport()) return -1;
    return focus->property("row").toInt();
  }
  static void TypeIntoFocus(const QString& text) {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  static void Tab() {
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    ui::Key(QApplication::focusWidget(), Qt::Key_Tab);
  }

  static bool Enabled(const char* item) { return MainMenu::Instance().Find(item)->Enabled; }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};
