#include "tools/random_operator/Gestures.h"

#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QTest>

#include "framework/app/Application.h"
#include "framework/base/Guard.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Menu.h"
#include "framework/windows/Window.h"

namespace randomop {

using hostile::Pick;

std::vector<fw::Window*> ShownWindows() {
  std::vector<fw::Window*> shown;
  for (int i = 0; i < fw::WindowCount(); ++i)
    if (fw::Window* window = fw::WindowAt(i); window->Visible() && !window->IsClosing()) shown.push_back(window);
  return shown;
}

QPoint SomewhereIn(hostile::Random& random, const QWidget& widget) {
  const QRect area = widget.rect().adjusted(1, 1, -1, -1);
  if (area.width() <= 0 || area.height() <= 0) return widget.rect().center();
  return {Pick(random, area.left(), area.right()), Pick(random, area.top(), area.bottom())};
}

void BringToFront(fw::Window& window) {
  window.Handle()->raise();
  window.Handle()->activateWindow();
}

// A picker's rows are chosen as the mouse chooses them; the press comes first, so a
// list that keeps its rows closed on the press is left closed. A box that takes typing
// opens its rows from its arrow, at its right end.
QString PickRow(hostile::Random& random, fw::Control& control, const QString& wanted) {
  auto* box = static_cast<QComboBox*>(control.widget());
  const QPoint arrow(box->width() - 4, box->height() / 2);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->isEditable() ? arrow : box->rect().center());
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->hide();
    box->hidePopup();
    const int row = !wanted.isEmpty()  ? box->findText(wanted)
                    : box->count() > 0 ? Pick(random, 0, box->count() - 1)
                                       : -1;
    if (row >= 0) {
      emit box->activated(row);
      return QString(" row %1").arg(row);
    }
  }
  return " (closed)";
}

QString ClickCell(hostile::Random& random, fw::ListBox& list) {
  auto* table = static_cast<QTableView*>(list.widget());
  if (list.ListCount() == 0 || list.ColumnCount() == 0) {
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, SomewhereIn(random, *table->viewport()));
    return " (empty)";
  }
  const int row = Pick(random, 0, list.ListCount() - 1), column = Pick(random, 0, list.ColumnCount() - 1);
  const QModelIndex cell = table->model()->index(row, column);
  table->scrollTo(cell);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(cell).center());
  return QString(" cell %1,%2").arg(row).arg(column);
}

void TypeKeys(const QPointer<QWidget>& field, const QString& text) {
  for (QChar c : text) {
    // Keystrokes come one at a time: what each posted (the watchdog's question too) is
    // delivered before the next, as between an operator's keys.
    QCoreApplication::sendPostedEvents();
    if (!field || !field->isVisible()) return;  // a key closed it
    if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
      QTest::keyClick(field, char(c.unicode()));
    else  // a key of another keyboard layout: no key code, only its character
      for (auto action : {QTest::Press, QTest::Release})
        QTest::sendKeyEvent(action, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

fw::Window* Shown(const QString& title) {
  for (int i = 0; i < fw::WindowCount(); ++i)
    if (fw::Window* window = fw::WindowAt(i); window->Visible() && fw::SameText(window->Title(), title)) return window;
  return nullptr;
}

fw::Window* Selection(const QString& title) {
  if (fw::Window* shown = Shown(title)) return shown;
  for (fw::Window* window : ShownWindows()) {
    BringToFront(*window);
    QCoreApplication::processEvents();  // the window system's activation
    if (RunMenuCommand("ChangeSport")) break;
  }
  return Shown(title);
}

bool RunMenuCommand(const QString& name) {
  auto* app = fw::Application::Current();
  app->UpdateMenuEnabling();
  fw::MenuBar* bar = app->ActiveMenuBar();
  fw::MenuItem* item = bar ? bar->Find(name) : nullptr;
  if (!item || !item->Enabled) return false;
  fw::Guard([&] { app->RunMenuItem(*item); });
  return true;
}

}  // namespace randomop
