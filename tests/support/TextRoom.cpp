#include "tests/support/TextRoom.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/base/Text.h"
#include "framework/controls/Controls.h"
#include "framework/drawing/TextFit.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/Ui.h"

namespace ui {
namespace {

using shown::Ink;
using shown::Line;
using shown::Quoted;
using shown::TabsOf;
using shown::Whole;

// What is wrong with a text whose ink lies at `ink` in a control of that box, if anything.
QString Cut(const QString& what, const QString& text, const QRect& ink, const QRect& box) {
  if (ink.isNull() || box.contains(ink)) return {};
  QStringList edges;
  if (ink.left() < box.left()) edges << QString("left by %1 px").arg(box.left() - ink.left());
  if (ink.right() > box.right()) edges << QString("right by %1 px").arg(ink.right() - box.right());
  if (ink.top() < box.top()) edges << QString("top by %1 px").arg(box.top() - ink.top());
  if (ink.bottom() > box.bottom()) edges << QString("bottom by %1 px").arg(ink.bottom() - box.bottom());
  return QString("%1 %2 is cut at its %3").arg(what, Quoted(text), edges.join(", "));
}

QString Small(const QString& what, const QString& text, const QFont& font, int smallest) {
  if (font.pixelSize() >= smallest) return {};
  return QString("%1 %2 is drawn at %3 px, below the legible %4 px")
      .arg(what, Quoted(text))
      .arg(font.pixelSize())
      .arg(smallest);
}

QString Fault(const Line& line, const QWidget* widget, int smallest) {
  if (QString small = Small(line.what, line.text, line.font, smallest); !small.isEmpty()) return small;
  if (line.room.isNull()) return {};  // no room of its own: the open list widens to its rows
  // A list cell needs its whole width.
  const int width = QFontMetrics(line.font).horizontalAdvance(line.text);
  if (line.whole == Whole::Advance && width > line.room.width())
    return QString("%1 %2 needs %3 px, its room is %4 px").arg(line.what, Quoted(line.text)).arg(width).arg(line.room.width());
  QRect clip = line.clip.isNull() ? widget->rect() : line.clip;
  QRect ink = line.ink();
  // A text that scrolls sideways is whole from top to bottom.
  if (line.whole == Whole::Height && !ink.isNull()) ink = QRect(clip.left(), ink.top(), clip.width(), ink.height());
  return Cut(line.what, line.text, ink, clip);
}

// The parts of a showing widget that hide what lies below it: the ink of a label (its
// background is clear), the frame and title of a group box, what is on the pages of a
// panel, and the whole of anything else. Window coordinates.
void Cover(QWidget* widget, const QWidget* content, std::vector<QRect>& parts) {
  if (!widget->isVisible()) return;
  const QRect box(widget->mapTo(content, QPoint(0, 0)), widget->size());
  const auto children = [&] {
    for (QObject* child : widget->children())
      if (child->isWidgetType()) Cover(static_cast<QWidget*>(child), content, parts);
  };
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->autoFillBackground()) return parts.push_back(box);
    const QRect ink = Ink(label->font(), label->text(), label->contentsRect(), int(label->alignment()));
    if (!ink.isNull()) parts.push_back(ink.intersected(label->rect()).translated(box.topLeft()));
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    constexpr int kFrame = 2;
    parts.push_back(QRect(box.left(), box.top(), box.width(), group->contentsRect().top()));
    parts.push_back(QRect(box.left(), box.bottom() - kFrame + 1, box.width(), kFrame));
    parts.push_back(QRect(box.left(), box.top(), kFrame, box.height()));
    parts.push_back(QRect(box.right() - kFrame + 1, box.top(), kFrame, box.height()));
    children();
  } else if (TabsOf(widget) || (TabsOf(widget->parentWidget()) && !qobject_cast<QTabBar*>(widget))) {
    children();  // a panel and its pages draw nothing of their own
  } else {
    parts.push_back(box);
  }
}

// What is stacked above a widget: its later siblings, and those of each container it is in.
std::vector<QRect> Above(QWidget* widget, const QWidget* content) {
  std::vector<QRect> parts;
  for (QWidget* at = widget; at && at != content; at = at->parentWidget()) {
    const QObjectList& siblings = at->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(at) + 1; i < siblings.size(); ++i)
      if (siblings[i]->isWidgetType()) Cover(static_cast<QWidget*>(siblings[i]), content, parts);
  }
  return parts;
}

// A control over the whole of a text's ink stands in its place (the custom field over
// the preview line, the strip over the yardage box at rest): the text is hidden, not
// cut. One over a part of it covers it.
QString Covered(const QString& what, const QString& text, const QRect& ink, const std::vector<QRect>& above) {
  for (const QRect& part : above)
    if (const QRect over = part.intersected(ink); !over.isEmpty() && !part.contains(ink))
      return QString("%1 %2 is covered at %3,%4 (%5 x %6 px) by a control stacked above it")
          .arg(what, Quoted(text))
          .arg(over.x())
          .arg(over.y())
          .arg(over.width())
          .arg(over.height());
  return {};
}

}  // namespace

QStringList CutTexts(const fw::Window& window, const QStringList& sideways) {
  QStringList found;
  const int smallest = window.SmallestTextSize();
  const QWidget* content = window.Content();
  for (const auto& control : window.Controls()) {
    QWidget* widget = control->widget();
    if (!widget || !widget->isVisible()) continue;
    const std::vector<QRect> above = Above(widget, content);
    const QPoint origin = widget->mapTo(content, QPoint(0, 0));
    const auto check = [&](const QString& what, const QString& text, const QRect& ink, const QString& fault) {
      if (!fault.isEmpty()) found << fault;
      const QRect seen = ink.intersected(widget->rect()).translated(origin);
      if (const QString covered = Covered(what, text, seen, above); !seen.isEmpty() && !covered.isEmpty())
        found << covered;
    };
    if (auto* label = dynamic_cast<const fw::Label*>(control.get())) {
      // A label draws its line where it fits (moved, or smaller): where it draws it is checked.
      const fw::TextFit fit = label->Fitted();
      const QRect ink = label->TextInk();
      if (ink.isNull()) continue;
      if (QString small = Small(control->Name(), fit.shown, fit.font, smallest); !small.isEmpty()) found << small;
      check(control->Name(), fit.shown, ink, Cut(control->Name(), fit.shown, ink, widget->rect()));
      continue;
    }
    for (const Line& line : shown::LinesOf(*control, found, sideways)) {
      const QString fault = Fault(line, widget, smallest);
      if (line.room.isNull() && !fault.isEmpty()) found << fault;
      if (!line.room.isNull()) check(line.what, line.text, line.ink(), fault);
    }
  }
  return found;
}

void ExpectReadsWhole(const fw::Window& window, const QString& state, const QStringList& sideways) {
  const QStringList cut = CutTexts(window, sideways);
  EXPECT_TRUE(cut.isEmpty()) << window.Title().toStdString() << ", " << state.toStdString() << ":\n"
                             << cut.join("\n").toStdString();
}

QString LongName(const QString& first) {
  return (first + " Marrowfield Comets of the Northern Lakes ").repeated(6).left(200);
}

void ChooseEveryRowThenExpectWhole(const fw::Window& window, const QStringList& sideways) {
  const std::weak_ptr<void> open = window.LifeToken();
  for (const auto& control : window.Controls()) {
    auto* list = dynamic_cast<fw::RowList*>(control.get());
    if (!list || !list->widget()->isVisible() || !list->widget()->isEnabled()) continue;
    for (int row = 0; row < list->ListCount() && !open.expired(); ++row) {
      emit static_cast<QComboBox*>(list->widget())->activated(row);
      Settle();
      AwaitDatabase();
      if (!open.expired()) ExpectReadsWhole(window, QString("%1 row %2 chosen").arg(list->Name()).arg(row), sideways);
    }
  }
}

void TypeLongNamesThenExpectWhole(const fw::Window& window, const QStringList& sideways) {
  for (const auto& control : window.Controls()) {
    const QWidget* widget = control->widget();
    if (!widget || !widget->isVisible() || !widget->isEnabled()) continue;
    if (auto* field = dynamic_cast<fw::EditField*>(control.get())) field->SetText(LongName(field->Name()));
    if (auto* box = dynamic_cast<fw::ComboBox*>(control.get())) box->SetText(LongName(box->Name()));
  }
  Settle();
  AwaitDatabase();
  ExpectReadsWhole(window, "a long name in every typed field", sideways);
}

}  // namespace ui
