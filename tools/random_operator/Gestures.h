#pragma once
// What the random operator's actions, the generic ones and each program's own, are
// made of: the windows shown, a row or a cell chosen with the mouse, keys typed one by
// one, a menu command given as the menu bar gives it.
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "tests/support/HostileText.h"

namespace fw {
class Control;
class ListBox;
class Window;
}  // namespace fw

namespace randomop {

// The windows shown and not closing, in the framework's order.
std::vector<fw::Window*> ShownWindows();
// A point inside the widget, off its edge.
QPoint SomewhereIn(hostile::Random& random, const QWidget& widget);
// Raised and activated, as a click on it would.
void BringToFront(fw::Window& window);

// With ui::Click, a real click: a row of a picker chosen with the mouse (the row of
// that text, when one is wanted), a cell of a list clicked (which opens an editable
// one), a menu command given as the menu bar gives it (nothing when disabled).
QString PickRow(hostile::Random& random, fw::Control& picker, const QString& wanted = {});
QString ClickCell(hostile::Random& random, fw::ListBox& list);
// Typed key by key into the field, until a key closes it.
void TypeKeys(const QPointer<QWidget>& field, const QString& text);
bool RunMenuCommand(const QString& name);
// The window of that title when it is shown, else none.
fw::Window* Shown(const QString& title);
// The selection window, brought back with Change Sport (given from the first window
// that offers it) when it is not shown; none when the command cannot be given now.
fw::Window* Selection(const QString& title);

}  // namespace randomop
