#pragma once
// Rostavel as the program makes it, one application object per test binary, on a fresh
// program folder with the demo rows; dialogs are scripted and every window closes after
// each test. The last window closing is counted instead of quitting the test binary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTableView>
#include <QTest>

#include "companion/Rostavel.h"
#include "companion/wdw_export.h"
#include "companion/wdw_search.h"
#include "companion/wdw_selectsport.h"
#include "framework/controls/Controls.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Ui.h"

inline int& LastWindowClosings() {
  static int count = 0;
  return count;
}

inline rostavel::Rostavel& RostavelApp() {
  static rostavel::Rostavel& app = []() -> rostavel::Rostavel& {
    rostavel::Rostavel& created = rostavel::_NewAppInstance();
    rostavel::_ApplicationAddMenuHandlers(created);
    created.SetLastWindowClosed([] { ++LastWindowClosings(); });
    return created;
  }();
  return app;
}

class RostavelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RostavelApp(); }
  // A message box that the test did not take fails it.
  void TearDown() override {
    ui::CloseAllWindows();
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "unexpected: " << dialogs.messages().join("\n").toStdString();
  }

  // The messages shown so far, which the test expected; the record starts again.
  QStringList TakeMessages() {
    const QStringList shown = dialogs.messages();
    dialogs.clear();
    return shown;
  }

  // "Select Options" as at start-up, the sport chosen and a button clicked.
  template <class W>
  W& OpenFor(const QString& sport, const char* button) {
    rostavel::_MakeDefaultView();
    auto& select = fw::Single<rostavel::wdw_selectsport>();
    auto& sports = select.Get<fw::PopupMenu>("popm_selectsport");
    sports.SetListIndex(sport == "Football" ? 1 : 0);
    ui::Click(select.Get<fw::PushButton>(button));
    ui::Settle();
    W* opened = fw::IfOpen<W>();
    EXPECT_NE(opened, nullptr);
    return *opened;
  }
  rostavel::wdw_export& OpenEntry(const QString& sport = "Basketball") {
    return OpenFor<rostavel::wdw_export>(sport, "btn_addplayerinformation");
  }
  rostavel::wdw_search& OpenSearch(const QString& sport = "Basketball") {
    return OpenFor<rostavel::wdw_search>(sport, "BevelButton1");
  }

  // A click, and whatever it started off the event loop (a roster read, a queue
  // stored) seen through to its end.
  static void Press(const fw::Window& window, const char* button) {
    ui::Click(window.Get<fw::PushButton>(button));
    ui::AwaitDatabase();
  }

  static QStringList Column(const fw::ListBox& list, int column) {
    QStringList cells;
    for (int row = 0; row < list.ListCount(); ++row) cells << list.Cell(row, column);
    return cells;
  }
  static QStringList Row(const fw::ListBox& list, int row) {
    QStringList cells;
    for (int column = 0; column < list.ColumnCount(); ++column) cells << list.Cell(row, column);
    return cells;
  }

  // A file in the program folder, written as the bytes given.
  QString WriteFile(const QString& name, const QByteArray& bytes) const {
    const QString path = folder.path() + "/" + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  ProgramFolder folder;
  ScriptedDialogs dialogs;
};

// A real click on one cell of a list (scrolled into view first).
inline void ClickCell(const fw::ListBox& list, int row, int column) {
  auto* table = static_cast<QTableView*>(list.widget());
  const QModelIndex cell = table->model()->index(row, column);
  table->scrollTo(cell);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(cell).center());
}

// Keys typed into whatever holds the keyboard focus (such as an open cell editor).
inline void TypeIntoFocus(const QString& text) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  QTest::keyClicks(QApplication::focusWidget(), text);
}
inline void KeyIntoFocus(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  ui::Key(QApplication::focusWidget(), qtKey, modifiers);
}

// The operator picks a row of a drop-down list or combo box with the mouse.
inline void Pick(const fw::RowList& list, const QString& row) {
  auto* box = static_cast<QComboBox*>(list.widget());
  const int index = box->findText(row);
  ASSERT_GE(index, 0) << row.toStdString();
  emit box->activated(index);
}
