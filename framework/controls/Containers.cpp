#include <QGroupBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "framework/base/Failure.h"
#include "framework/base/Guard.h"
#include "framework/base/Text.h"
#include "framework/controls/Controls.h"

namespace fw {

namespace {

// A group box drawn from a picture of its frame and caption, made again only when its
// look changes: every press and release of a button in the box repaints the box
// beneath the button, and the style measures and lays out the caption at each paint.
class GroupBoxWidget : public QGroupBox {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const Look look{option.rect,   option.text,          option.state,       option.features,
                    option.palette.cacheKey(), font(),    option.textAlignment, option.subControls,
                    option.activeSubControls,  devicePixelRatioF()};
    // A picture for the window active and one for it not: the operator turns to
    // another window and back again and again.
    Drawn& drawn = drawn_[option.state.testFlag(QStyle::State_Active) ? 1 : 0];
    if (!(look == drawn.look)) {
      if (drawn.picture.size() != size() * look.ratio) drawn.picture = QPixmap(size() * look.ratio);
      drawn.picture.setDevicePixelRatio(look.ratio);
      drawn.picture.fill(Qt::transparent);
      // As the box's own painter would begin: its font, pen and background, and
      // pictures drawn smoothly.
      QPainter painter(&drawn.picture);
      painter.setFont(font());
      painter.setPen(QPen(palette().brush(foregroundRole()), 1));
      painter.setBackground(palette().brush(backgroundRole()));
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
      drawn.look = look;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawPixmap(0, 0, drawn.picture);
  }

 private:
  struct Look {
    QRect rect;
    QString text;
    QStyle::State state;
    QStyleOptionFrame::FrameFeatures features;
    qint64 palette = 0;
    QFont font;
    Qt::Alignment alignment;
    QStyle::SubControls shown, active;
    qreal ratio = 0;
    bool operator==(const Look&) const = default;
  };
  struct Drawn {
    Look look;
    QPixmap picture;
  };
  Drawn drawn_[2];
};

}  // namespace

GroupBox::GroupBox(Window& window, const ControlSpec& row) : Control(window, row, new GroupBoxWidget) { Seat(row); }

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
  QObject::connect(Panel(*this)->tabs_, &QTabBar::tabBarClicked, widget(), [this](int index) {
    if (!changing_.Inside()) Guard([this, index] { SetValue(index); });
  });
  Seat(row);
  SetValue(value_);
}

int PagePanel::PanelCount() const { return int(Panel(*this)->pages.size()); }

void PagePanel::SetPanelCount(int count) {
  PanelWidget* panel = Panel(*this);
  while (PanelCount() < count) {
    auto* page = new QWidget(panel);
    page->setGeometry(panel->rect());
    page->setVisible(PanelCount() == value_);
    panel->pages.push_back(page);
  }
  panel->tabs_->raise();
}

void PagePanel::SetValue(int page) {
  if (page < 0 || page >= PanelCount()) throw Failure("Page index out of range");
  const bool changed = page != value_;
  value_ = page;
  PanelWidget* panel = Panel(*this);
  for (int i = 0; i < PanelCount(); ++i) panel->pages[size_t(i)]->setVisible(i == page);
  panel->tabs_->setCurrentIndex(page);
  if (changed) changing_.Run(Change);
}

QWidget* PagePanel::ChildHost(int page) {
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
    SetPanelCount(int(captions.size()));
    for (const QString& caption : captions) Panel(*this)->tabs_->addTab(QtCaption(caption));
    Panel(*this)->tabs_->show();
  } else
    Control::Apply(key, value);
}

}  // namespace fw
