/*
 * Implements the group box and the page panel over Qt widgets. A PagePanel owns a PanelWidget
 * whose pages are child widgets stacked over each other, all sized to the panel, with only the
 * page at value_ shown. An optional tab bar sits above the pages, and a tab click goes through
 * SetValue, which fires Change only when the page really changes. Apply maps a spec's keys onto
 * these setters and hands any other key to Control.
 */
#include <QGroupBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "framework/Controls.h"
#include "framework/Failure.h"
#include "framework/Guard.h"
#include "framework/Text.h"

namespace fw {

GroupBox::GroupBox(Window& window, const ControlSpec& row) : Control(window, row, new QGroupBox) { Seat(row); }

void GroupBox::SetCaption(const QString& caption) {
  caption_ = caption;
  static_cast<QGroupBox*>(widget())->setTitle(QtCaption(caption));  // the label rule
}

void GroupBox::Apply(const QString& key, const QVariant& value) {
  if (key == "Caption")
    SetCaption(value.toString());
  else
    Control::Apply(key, value);
}

namespace {

// Pages stacked over each other; a tab panel adds a tab bar above them.
// Children keep the panel's own coordinates, so pages cover the whole panel.
class PanelWidget : public QWidget {
 public:
  PanelWidget() {
    tabs_ = new QTabBar(this);
    tabs_->setFocusPolicy(Qt::NoFocus);  // tab panels never take the keyboard focus
    tabs_->hide();
  }
  std::vector<QWidget*> pages;
  QTabBar* tabs_;

 protected:
  void resizeEvent(QResizeEvent*) override {
    for (QWidget* page : pages) page->setGeometry(rect());
    tabs_->setGeometry(0, 0, width(), tabs_->sizeHint().height());
  }
};

PanelWidget* Panel(const Control& control) { return static_cast<PanelWidget*>(control.widget()); }

}  // namespace

PagePanel::PagePanel(Window& window, const ControlSpec& row) : Control(window, row, new PanelWidget) {
  SetPanelCount(1);
  // A click is ignored while changing_ reports being inside a run, so page switches made from a
  // Change handler do not come back through here.
  QObject::connect(Panel(*this)->tabs_, &QTabBar::tabBarClicked, widget(), [this](int index) {
    if (!changing_.Inside()) Guard([this, index] { SetValue(index); });
  });
  Seat(row);
  // A Value key applied by Seat only stores value_, so this call makes the visible page and the
  // tab match it; a Value past the page count throws here.
  SetValue(value_);
}

int PagePanel::PanelCount() const { return int(Panel(*this)->pages.size()); }

void PagePanel::SetPanelCount(int count) {
  PanelWidget* panel = Panel(*this);
  while (PanelCount() < count) {
    auto* page = new QWidget(panel);
    page->setGeometry(panel->rect());
    // A new page is shown only if it is the current one; growing from 1 to 3 pages with value_ 0
    // adds two hidden pages.
    page->setVisible(PanelCount() == value_);
    panel->pages.push_back(page);
  }
  // Pages created after the tab bar would cover it, so the bar is raised again each time.
  panel->tabs_->raise();
}

void PagePanel::SetValue(int page) {
  if (page < 0 || page >= PanelCount()) throw Failure("Page index out of range");
  const bool changed = page != value_;
  value_ = page;
  PanelWidget* panel = Panel(*this);
  for (int i = 0; i < PanelCount(); ++i) panel->pages[size_t(i)]->setVisible(i == page);
  panel->tabs_->setCurrentIndex(page);
  // Setting the same page again only reapplies visibility and fires no Change.
  if (changed) changing_.Run(Change);
}

QWidget* PagePanel::ChildHost(int page) {
  // A negative page falls back to the first page; a page past the end throws.
  if (page < 0) page = 0;
  if (page >= PanelCount()) throw Failure(("Panel " + Name() + " has no page " + QString::number(page)).toStdString());
  return Panel(*this)->pages[size_t(page)];
}

void PagePanel::Apply(const QString& key, const QVariant& value) {
  if (key == "PanelCount")
    SetPanelCount(value.toInt());
  else if (key == "Value")
    value_ = value.toInt();
  else if (key == "Tabs") {
    const QStringList captions = value.toStringList();
    // SetPanelCount only ever adds pages, so a caption list shorter than the existing pages leaves
    // the extra pages without tabs.
    SetPanelCount(int(captions.size()));
    for (const QString& caption : captions) Panel(*this)->tabs_->addTab(QtCaption(caption));
    Panel(*this)->tabs_->show();
  } else
    Control::Apply(key, value);
}

}  // namespace fw
