#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "framework/base/Failure.h"
#include "framework/base/Guard.h"
#include "framework/controls/Controls.h"
#include "framework/controls/OneLine.h"
#include "framework/drawing/TextFit.h"
#include "framework/input/KeyFilter.h"
#include "framework/input/OperatorAction.h"
#include "framework/windows/Window.h"

namespace fw {
namespace {

QComboBox* Box(const Control& control) { return static_cast<QComboBox*>(control.widget()); }

// Changes made from code fire nothing; the shown text is fitted again after them.
class Quiet {
 public:
  Quiet(QComboBox* box, FontFitter* fitter) : blocker_(box), fitter_(fitter) {}
  ~Quiet() {
    blocker_.unblock();
    if (fitter_) fitter_->Refit();
  }

 private:
  QSignalBlocker blocker_;
  FontFitter* fitter_;
};

// A pop-up list whose closed face shows the chosen row as its fitter fitted it; the
// box keeps its own font, in which the open list shows its rows.
class FittedFace : public QComboBox {
 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (const FontFitter* fitter = FitterOf(*this)) {
      painter.setFont(fitter->Shown().font);
      option.currentText = fitter->Shown().shown;
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
  }
};

// The chosen row is drawn on the face at the largest size, not above the box's own
// nor below the window's smallest, at which it fits; one that fits at none is
// shortened, its whole text the box's tool tip.
FontFitter* FitFace(QComboBox* box, int smallest) {
  const auto field = [box] {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.frame = box->hasFrame();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
  };
  FontFitter::Text text;
  text.text = [box] { return box->currentText(); };
  text.room = [field] { return field().adjusted(1, 0, -1, 0); };
  text.clip = field;
  text.flags = Qt::AlignLeft | Qt::AlignVCenter;
  text.rules = {.smallest = smallest, .moving = Moving::Not};
  text.show = [box](const TextFit& fit) {
    box->setToolTip(ShowsWhole(fit, box->currentText()) ? QString() : box->currentText());
    box->update();
  };
  auto* fitter = new FontFitter(box, text);
  QObject::connect(box, &QComboBox::currentTextChanged, fitter, [fitter] { fitter->Refit(); });
  return fitter;
}

void CheckRow(int index, int count) {
  if (index < -1 || index >= count) throw Failure("List index out of range");
}

// Offers a press on a drop-down list to its MouseDown handler before the list opens.
class PressFilter : public QObject {
 public:
  PressFilter(QWidget* target, PopupMenu& list) : QObject(target), list_(list) { target->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !list_.MouseDown) return QObject::eventFilter(watched, event);
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    return Offer([&] { return list_.MouseDown(at.x(), at.y()); });  // true keeps the list closed
  }

 private:
  PopupMenu& list_;
};

}  // namespace

void RowList::AddRow(const QString& text) {
  QComboBox* box = Box(*this);
  const Quiet quiet(box, fitter_);
  const int index = box->currentIndex();
  const QString typed = box->isEditable() ? box->currentText() : QString();
  box->addItem(text);
  // Adding a row never chooses one.
  box->setCurrentIndex(index);
  if (box->isEditable()) box->setEditText(typed);
}

void RowList::DeleteAllRows() {
  QComboBox* box = Box(*this);
  const Quiet quiet(box, fitter_);
  const QString typed = box->isEditable() ? box->currentText() : QString();
  box->clear();
  if (box->isEditable()) box->setEditText(typed);
  lastIndex_ = -1;
}

void RowList::RemoveRow(int index) {
  CheckRow(index, ListCount());
  QComboBox* box = Box(*this);
  const Quiet quiet(box, fitter_);
  const int chosen = box->currentIndex();
  const QString typed = box->isEditable() ? box->currentText() : QString();
  box->removeItem(index);
  // Qt would choose a neighbour of a removed chosen row; removing never chooses one.
  if (index == chosen) box->setCurrentIndex(-1);
  if (box->isEditable()) box->setEditText(typed);
  lastIndex_ = box->currentIndex();
}

void RowList::Restore() {
  QComboBox* box = Box(*this);
  const Quiet quiet(box, fitter_);
  box->setCurrentIndex(lastIndex_);
  if (box->isEditable()) box->setEditText(shownText_);
}

void RowList::ChooseWhenActivated(std::function<void(int index)> choose) {
  QObject::connect(Box(*this), &QComboBox::activated, Box(*this), [this, choose](int index) {
    // Qt has already shown the row: put the old state back and choose it our way,
    // unless this is Qt choosing again inside a dialog that Change itself opened
    // (the dialog took the focus and Qt chose the row matching the typed text).
    Restore();
    if (changing_.Inside()) return;
    const OperatorAction pick;  // also when the keys of the box chose the row
    Guard([&choose, index] { choose(index); });
  });
}

int RowList::ListCount() const { return Box(*this)->count(); }

QString RowList::List(int index) const {
  if (index < 0 || index >= ListCount()) throw Failure("List index out of range");
  return Box(*this)->itemText(index);
}

int RowList::ListIndex() const { return Box(*this)->currentIndex(); }

ComboBox::ComboBox(Window& window, const ControlSpec& row) : RowList(window, row, new QComboBox) {
  QComboBox* box = Box(*this);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  box->setFocusPolicy(Qt::StrongFocus);
  box->setValidator(new OneLineRules(box));
  QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [this](const QString& text) {
    if (text == shownText_ || changing_.Inside()) return;
    shownText_ = text;  // so that writing the typed text again changes nothing
    Guard([this] { changing_.Run(Change); });
  });
  ChooseWhenActivated([this](int index) {
    const bool again = index == lastIndex_ && Text() == List(index);
    SetListIndex(index);
    if (again && ChosenAgain) ChosenAgain();
  });
  // Keys typed into a combo box reach the box, which hands them to its line
  // edit without filters; keys sent to the line edit itself go there directly.
  new KeyFilter(box, &KeyDown);
  new KeyFilter(box->lineEdit(), &KeyDown);
  Seat(row);
  lastIndex_ = -1;
}

QString ComboBox::Text() const { return Box(*this)->currentText(); }

void ComboBox::SetText(const QString& text) { Update(ListIndex(), text); }

void ComboBox::SetListIndex(int index) {
  CheckRow(index, ListCount());
  Update(index, index >= 0 ? List(index) : Text());
}

void ComboBox::Update(int index, const QString& text) {
  QComboBox* box = Box(*this);
  {
    const Quiet quiet(box, fitter_);
    box->setCurrentIndex(index);
    box->setEditText(text);  // one line: tabs and line breaks become blanks
  }
  const bool changed = box->currentText() != shownText_ || index != lastIndex_;
  shownText_ = box->currentText();
  lastIndex_ = index;
  if (changed) changing_.Run(Change);
}

void ComboBox::Apply(const QString& key, const QVariant& value) {
  if (key == "Text") {
    Box(*this)->setEditText(value.toString());
    shownText_ = Box(*this)->currentText();
  } else if (key == "InitialValue") {
    for (const QString& row : value.toString().split('\n', Qt::SkipEmptyParts)) AddRow(row);
  } else if (key == "TabStop")
    Box(*this)->setFocusPolicy(value.toBool() ? Qt::StrongFocus : Qt::ClickFocus);
  else
    Control::Apply(key, value);
}

PopupMenu::PopupMenu(Window& window, const ControlSpec& row) : RowList(window, row, new FittedFace) {
  QComboBox* box = Box(*this);
  box->setFocusPolicy(Qt::NoFocus);
  fitter_ = FitFace(box, window.SmallestTextSize());
  ChooseWhenActivated([this](int index) { SetListIndex(index); });
  new KeyFilter(box, &KeyDown);
  new PressFilter(box, *this);
  Seat(row);
}

QString PopupMenu::Text() const { return Box(*this)->currentIndex() >= 0 ? Box(*this)->currentText() : QString(); }

void PopupMenu::SetListIndex(int index) {
  CheckRow(index, ListCount());
  const bool changed = index != lastIndex_;
  {
    const Quiet quiet(Box(*this), fitter_);
    Box(*this)->setCurrentIndex(index);
  }
  lastIndex_ = index;
  if (changed) changing_.Run(Change);
}

void PopupMenu::Apply(const QString& key, const QVariant& value) {
  if (key == "InitialValue") {
    for (const QString& row : value.toString().split('\n', Qt::SkipEmptyParts)) AddRow(row);
  } else if (key == "ListIndex")
    SetListIndex(value.toInt());
  else if (key == "TabStop")
    Box(*this)->setFocusPolicy(value.toBool() ? Qt::StrongFocus : Qt::NoFocus);
  else
    Control::Apply(key, value);
}

}  // namespace fw
