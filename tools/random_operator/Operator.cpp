/*
 * Drives one program as a random operator, one action per Step call. Step weighs six generic kinds
 * of action, taken on a window raised to the front, against the program's own weighted actions,
 * and counts each kind in Figures. Click, Key, TypeText and Paste send real Qt mouse and key
 * events to the window's reachable controls, while MenuItem gives an enabled menu command. Each
 * action is announced before its events are sent, so a crash report names the action under way.
 */
#include "tools/random_operator/Operator.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "framework/app/Application.h"
#include "framework/base/Guard.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/input/Keyboard.h"
#include "framework/windows/Menu.h"
#include "framework/windows/Window.h"
#include "tests/support/Ui.h"
#include "tools/random_operator/Gestures.h"

namespace randomop {
namespace {

using hostile::Pick;

// What a mouse can reach: shown and enabled, and not a timer or thread.
std::vector<fw::Control*> Reachable(const fw::Window& window) {
  std::vector<fw::Control*> controls;
  // The controls keep the window's own order, so the same seed in the same window picks the same
  // control.
  for (const auto& control : window.Controls())
    if (QWidget* widget = control->widget(); widget && widget->isVisible() && widget->isEnabled())
      controls.push_back(control.get());
  return controls;
}

// Every key some window's key map can read (those with a virtual key code), and the rest.
std::vector<int> MapKeys() {
  std::vector<int> keys;
  // Two ranges are scanned: printable ASCII keys, then Qt's special keys from Escape to PageDown;
  // only those with a virtual key code are kept.
  for (int key = Qt::Key_Space; key <= Qt::Key_AsciiTilde; ++key)
    if (fw::keyboard::VirtualKeyOf(key) >= 0) keys.push_back(key);
  for (int key = Qt::Key_Escape; key <= Qt::Key_PageDown; ++key)
    if (fw::keyboard::VirtualKeyOf(key) >= 0) keys.push_back(key);
  return keys;
}
// Keys chosen a third of the time whatever the key map can read, Tab and function keys among them.
const int kOtherKeys[] = {Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                          Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_F1,     Qt::Key_F5,   Qt::Key_F12,
                          Qt::Key_Insert, Qt::Key_Q,         Qt::Key_W,      Qt::Key_1,    Qt::Key_Minus,
                          Qt::Key_Comma,  Qt::Key_Period,    Qt::Key_Slash,  Qt::Key_Tab,  Qt::Key_Backtab};

Qt::KeyboardModifiers RandomModifiers(hostile::Random& random) {
  Qt::KeyboardModifiers modifiers;
  // Ctrl comes one time in three, Alt one in four, Shift one in three; about a third of keys have
  // no modifier.
  if (Pick(random, 0, 2) == 0) modifiers |= Qt::ControlModifier;
  if (Pick(random, 0, 3) == 0) modifiers |= Qt::AltModifier;
  if (Pick(random, 0, 2) == 0) modifiers |= Qt::ShiftModifier;
  return modifiers;
}

// Quitting ends the run: the one command the operator never gives.
bool Quits(int key, Qt::KeyboardModifiers modifiers) {
  auto* app = fw::Application::Current();
  if (!app || !app->menuBar()) return false;
  bool quits = false;
  app->menuBar()->ForEach([&](fw::MenuItem& item) {
    // The whole combination must match: with a Ctrl+Q quit item, Ctrl+Q is left out but
    // Ctrl+Shift+Q is sent.
    if (item.kind() == fw::MenuItem::Kind::Quit &&
        item.Sequence() == QKeySequence(QKeyCombination(modifiers, Qt::Key(key))))
      quits = true;
  });
  return quits;
}

QString ModifierNames(Qt::KeyboardModifiers modifiers) {
  QString names;
  if (modifiers & Qt::ControlModifier) names += "Ctrl+";
  if (modifiers & Qt::AltModifier) names += "Alt+";
  if (modifiers & Qt::ShiftModifier) names += "Shift+";
  return names;
}

QWidget* KeyTarget(const fw::Window& window) {
  QWidget* target = QApplication::focusWidget();
  // The focus widget is used only when it lies in this window; otherwise the window's content gets
  // the key, so no other window receives it.
  return target && target->window() == window.Handle() ? target : window.Content();
}

}  // namespace

namespace {

// A tab panel's tab, as the mouse finds it.
QString ClickTab(hostile::Random& random, fw::PagePanel& panel) {
  auto* tabs = panel.widget()->findChild<QTabBar*>();
  // An empty result lets Click fall back to an ordinary click on the panel.
  if (!tabs || tabs->count() == 0) return {};
  const int tab = Pick(random, 0, tabs->count() - 1);
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
  return QString(" tab %1").arg(tab);
}

}  // namespace

Operator::Operator(hostile::Random& random, Figures& figures, std::vector<ProgramAction> own, About about)
    : random_(random), figures_(figures), about_(std::move(about)), own_(std::move(own)) {}

QString Operator::Step() {
  ++figures_.actions;
  const std::vector<fw::Window*> windows = ShownWindows();
  int total = 0;
  for (const auto& action : own_) total += action.weight;
  // Generic actions weigh 100 together; the program's own come on top. With no window
  // shown only the program's own can be done.
  int choice = windows.empty() ? 100 + Pick(random_, 0, std::max(0, total - 1)) : Pick(random_, 0, 99 + total);
  if (choice >= 100) {
    choice -= 100;
    for (const auto& action : own_) {
      if (choice < action.weight) {
        ++figures_.actionKinds[action.name];
        Announce(action.name);
        return action.name + action.act(random_, about_);
      }
      choice -= action.weight;
    }
    // Reached only when no window is shown and the own weights add up to 0.
    return "nothing open";
  }
  fw::Window& window = *windows[Pick(random_, 0, int(windows.size()) - 1)];
  BringToFront(window);
  const QString where = window.Title() + ": ";
  const auto count = [this](const char* kind) { ++figures_.actionKinds[kind]; };
  // Bands of 100: click 45, key 30, typing 13, paste 5, menu 6, close 1. The window is raised for
  // a menu command too, so the active menu bar is its own.
  if (choice < 45) return count("click"), where + Click(window);
  if (choice < 75) return count("key"), where + Key(window);
  if (choice < 88) return count("typing"), where + TypeText(window);
  if (choice < 93) return count("paste"), where + Paste(window);
  if (choice < 99) return count("menu"), MenuItem();
  return count("close"), where + CloseWindow(window);
}

QString Operator::Click(fw::Window& window) {
  const std::vector<fw::Control*> controls = Reachable(window);
  // One click in twenty goes to the background even when controls are reachable.
  if (controls.empty() || Pick(random_, 0, 19) == 0) {  // the window's background
    const QPoint at = SomewhereIn(random_, *window.Content());
    Announce(window.Title() + ": click background");
    QTest::mouseClick(window.Content(), Qt::LeftButton, Qt::NoModifier, at);
    return QString("click background %1,%2").arg(at.x()).arg(at.y());
  }
  const QString name = controls[Pick(random_, 0, int(controls.size()) - 1)]->Name();
  // The picked control only supplies a name; the click lands on what Find returns for that name.
  fw::Control& control = window.Find(name);  // by name, as an operator's eye finds it
  const QString what = "click " + name;
  Announce(window.Title() + ": " + what);
  if (dynamic_cast<fw::RowList*>(&control)) return what + PickRow(random_, control);
  if (auto* list = dynamic_cast<fw::ListBox*>(&control)) return what + ClickCell(random_, *list);
  if (auto* panel = dynamic_cast<fw::PagePanel*>(&control)) {
    if (const QString tab = ClickTab(random_, *panel); !tab.isEmpty()) return what + tab;
  }
  QWidget* widget = control.widget();
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, SomewhereIn(random_, *widget));
  return what;
}

QString Operator::Key(fw::Window& window) {
  static const std::vector<int> mapKeys = MapKeys();
  // A key the key map reads two times in three, one from kOtherKeys otherwise.
  const bool mapKey = Pick(random_, 0, 2) > 0;
  const int key = mapKey ? mapKeys[Pick(random_, 0, int(mapKeys.size()) - 1)]
                         : kOtherKeys[Pick(random_, 0, int(std::size(kOtherKeys)) - 1)];
  const Qt::KeyboardModifiers modifiers = RandomModifiers(random_);
  const QString name = ModifierNames(modifiers) + QKeySequence(key).toString();
  // Counted as a key action in Step but neither announced nor sent.
  if (Quits(key, modifiers)) return "key " + name + " (quit: left out)";
  Announce(window.Title() + ": key " + name);
  QPointer<QWidget> target = KeyTarget(window);
  // One press in six is held, with 1 to 5 auto-repeat presses after the first.
  const int repeats = Pick(random_, 0, 5) == 0 ? Pick(random_, 1, 5) : 0;  // sometimes held down
  QTest::keyPress(target, Qt::Key(key), modifiers);
  // The QPointer turns null when a press destroys the target, which ends the repeats.
  for (int i = 0; i < repeats && target; ++i) {
    QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
    QApplication::sendEvent(target, &repeat);
  }
  if (!target) target = KeyTarget(window);  // the press closed what had the focus
  QTest::keyRelease(target, Qt::Key(key), modifiers);
  return QString("key %1%2").arg(name, repeats ? QString(" held (%1 repeats)").arg(repeats) : QString());
}

QString Operator::TypeText(fw::Window& window) {
  std::vector<fw::Control*> fields;
  for (fw::Control* control : Reachable(window))
    if (dynamic_cast<fw::EditField*>(control) || dynamic_cast<fw::ComboBox*>(control) ||
        dynamic_cast<fw::ListBox*>(control))
      fields.push_back(control);
  // With no field to type into, a key is pressed instead, though Step has counted it as typing.
  if (fields.empty()) return Key(window);
  fw::Control& field = *fields[Pick(random_, 0, int(fields.size()) - 1)];
  QString what = "type into " + field.Name();
  Announce(window.Title() + ": " + what);
  QWidget* target = field.widget();
  if (auto* list = dynamic_cast<fw::ListBox*>(&field)) {
    what += ClickCell(random_, *list);
    // A cell click may open an editor that takes the focus; that editor is what gets typed into.
    target = QApplication::focusWidget();
    if (!target || target->window() != window.Handle()) return what + " (no cell editor)";
  } else {
    // An editable combo box is typed into through its line edit.
    if (auto* box = qobject_cast<QComboBox*>(target); box && box->lineEdit()) target = box->lineEdit();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    target->setFocus(Qt::MouseFocusReason);
  }
  const QString text = hostile::TypedText(random_);
  QPointer<QWidget> guarded = target;
  TypeKeys(guarded, text);
  // One time in three the typing ends with Tab or Return, each equally likely.
  if (guarded && Pick(random_, 0, 2) == 0) QTest::keyClick(guarded, Pick(random_, 0, 1) ? Qt::Key_Tab : Qt::Key_Return);
  return what + " \"" + text.left(40) + "\"";
}

QString Operator::Paste(fw::Window& window) {
  // One paste in ten uses a long text made with the 20000 argument.
  const QString text = Pick(random_, 0, 9) == 0 ? hostile::Text(random_, 20000) : hostile::Text(random_);
  // The system clipboard's content is replaced by each paste.
  QApplication::clipboard()->setText(text);
  Announce(window.Title() + ": paste");
  QTest::keyClick(KeyTarget(window), Qt::Key_V, Qt::ControlModifier);
  return QString("paste %1 characters").arg(text.size());
}

QString Operator::MenuItem() {
  auto* app = fw::Application::Current();
  std::vector<fw::MenuItem*> items;
  app->UpdateMenuEnabling();
  if (fw::MenuBar* bar = app->ActiveMenuBar())
    bar->ForEach([&](fw::MenuItem& item) {
      // Only leaf commands that are enabled after UpdateMenuEnabling are offered, never a
      // separator or Quit.
      if (item.Children().empty() && !item.IsSeparator() && item.kind() != fw::MenuItem::Kind::Quit && item.Enabled)
        items.push_back(&item);
    });
  if (items.empty()) return "menu (none enabled)";
  fw::MenuItem& item = *items[Pick(random_, 0, int(items.size()) - 1)];
  // The name is taken before the command runs, so the result does not read the item afterwards.
  const QString name = item.Name;
  Announce("menu " + name);
  fw::Guard([&] { app->RunMenuItem(item); });
  return "menu " + name;
}

QString Operator::CloseWindow(fw::Window& window) {
  Announce(window.Title() + ": close");
  // Returns "close" whether or not the window's close handling lets it close.
  window.Handle()->close();  // the close box
  return "close";
}

}  // namespace randomop
