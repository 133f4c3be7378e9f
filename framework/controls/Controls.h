#pragma once
// framework/controls: every kind of control a window holds (buttons, lists, text
// fields and labels, timers, drawn pictures, containers), made by name from a
// window's control table. It uses framework/base, drawing and input, and the
// window a control lies on (framework/windows); never the application.
#include <QStringList>
#include <functional>
#include <map>

#include "framework/controls/Control.h"
#include "framework/drawing/Picture.h"
#include "framework/drawing/TextFit.h"

class QTimer;

namespace fw {

class FontFitter;
class PressWatch;
class Graphics;
class OneLineRules;

class Label final : public Control {
 public:
  Label(Window& window, const ControlSpec& row);
  QString Text() const { return text_; }
  void SetText(const QString& text);
  int TextAlign() const { return align_; }  // 0 default, 1 left, 2 centre, 3 right
  void SetTextAlign(int align);
  // The width of the text as shown ("&&" one "&"), in the font actually drawn.
  int TextWidth(const QString& text) const;
  // Where the text puts ink as drawn, in the label's coordinates; null when it puts none.
  QRect TextInk() const;
  // How the text is drawn: its font, and the text shortened where it does not fit.
  TextFit Fitted() const;
  // Told after each change of the text, and when the window closes and takes
  // the text with it: a copy elsewhere follows the label without polling it.
  std::function<void()> TextChanged;
  void Apply(const QString& key, const QVariant& value) override;
  void WindowClosing() override;

 private:
  QString text_;
  int align_ = 0;
};

class EditField final : public Control {
 public:
  EditField(Window& window, const ControlSpec& row);
  QString Text() const;
  void SetText(const QString& text);
  int LimitText() const;
  void SetLimitText(int characters);  // characters, not UTF-16 units; 0: no limit
  void SetSelection(int start, int length);
  std::function<void()> TextChange;
  std::function<bool(const QString& key)> KeyDown;  // true swallows the key
  std::function<void()> LostFocus;
  void Apply(const QString& key, const QVariant& value) override;

 private:
  OneLineRules* rules_;
  QString reported_;  // the text the last TextChange saw
  EventGate textChanging_, losingFocus_;
};

class PushButton final : public Control {
 public:
  PushButton(Window& window, const ControlSpec& row);  // push and bevel buttons
  QString Caption() const;                             // as written; shown by the label rule ("&&" one "&")
  void SetCaption(const QString& caption);
  bool IsDefault() const { return default_; }
  void Push();  // as if clicked
  std::function<void()> Action;
  void Apply(const QString& key, const QVariant& value) override;

 private:
  bool default_ = false;
  FontFitter* fitter_;
};

class RadioButton final : public Control {
 public:
  RadioButton(Window& window, const ControlSpec& row);
  QString Caption() const;
  void SetCaption(const QString& caption);
  bool Value() const;
  // Setting one on turns off the others in the same container; off is allowed.
  void SetValue(bool on);
  std::function<void()> Action;  // the button was turned on
  // A radio never takes the keyboard focus, but one the operator pressed is
  // the window's current control until another control of the window is
  // pressed or takes the focus, or the window's background is clicked; then
  // this runs, before that control acts.
  std::function<void()> LostFocus;
  void Apply(const QString& key, const QVariant& value) override;

 private:
  void Pressed();
  FontFitter* fitter_;
  PressWatch* pressWatch_ = nullptr;  // watches for the press that ends a press of this radio
};

class CheckBox final : public Control {
 public:
  CheckBox(Window& window, const ControlSpec& row);
  QString Caption() const;
  void SetCaption(const QString& caption);
  bool Value() const;
  void SetValue(bool on);
  std::function<void()> Action;  // the value changed
  void Apply(const QString& key, const QVariant& value) override;

 private:
  FontFitter* fitter_;
};

// Shared row handling of the two list-backed pickers.
class RowList : public Control {
 public:
  using Control::Control;
  void AddRow(const QString& text);  // never selects a row nor fires anything
  void DeleteAllRows();
  void RemoveRow(int index);
  int ListCount() const;
  QString List(int index) const;
  int ListIndex() const;
  std::function<bool(const QString& key)> KeyDown;

 protected:
  // Puts the box back to the state last reported.
  void Restore();
  // A row the operator chose from the list is chosen through `choose`.
  void ChooseWhenActivated(std::function<void(int index)> choose);
  FontFitter* fitter_ = nullptr;
  int lastIndex_ = -1;  // the state last reported, so a write that changes nothing fires nothing
  QString shownText_;
  EventGate changing_;  // inside Change
};

class ComboBox final : public RowList {
 public:
  ComboBox(Window& window, const ControlSpec& row);
  QString Text() const;
  void SetText(const QString& text);
  void SetListIndex(int index);
  std::function<void()> Change;  // the text or the chosen row changed
  std::function<void()> ChosenAgain;  // the operator chose from the list the row already chosen
  void Apply(const QString& key, const QVariant& value) override;

 private:
  void Update(int index, const QString& text);
};

class PopupMenu final : public RowList {
 public:
  PopupMenu(Window& window, const ControlSpec& row);
  QString Text() const;  // the chosen row's text
  void SetListIndex(int index);
  std::function<void()> Change;
  // The mouse went down on the list, before its rows open; true keeps them closed.
  std::function<bool(int x, int y)> MouseDown;
  void Apply(const QString& key, const QVariant& value) override;
};

class ListBox final : public Control {
 public:
  ListBox(Window& window, const ControlSpec& row);
  void AddRow(const QStringList& cells);  // never selects
  void DeleteAllRows();
  void RemoveRow(int row);
  int ListCount() const;
  int ColumnCount() const;
  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);
  QString List(int row) const { return Cell(row, 0); }
  int ListIndex() const;
  void SetListIndex(int row);
  void EditCell(int row, int column);  // opens the cell's editor, ending any other edit
  void CommitEdit();                   // ends an open cell edit, keeping what was typed
  // 3 makes the column's cells editable text that a click opens; others open only from code.
  int ColumnType(int column) const;
  void SetColumnType(int column, int type);
  std::function<void()> Change;                                              // selection changed
  std::function<bool(int row, int column, const QString& key)> CellKeyDown;  // true swallows
  std::function<bool(int row, int column, int x, int y)> CellClick;
  std::function<void(int row, int column)> CellAction;  // an edit was committed
  void Apply(const QString& key, const QVariant& value) override;

 private:
  void SetColumnWidths(const QString& widths);
  std::map<int, int> columnTypes_;
  EventGate changing_;
};

class GroupBox final : public Control {
 public:
  GroupBox(Window& window, const ControlSpec& row);
  QString Caption() const { return caption_; }  // as written; shown by the label rule ("&&" one "&")
  void SetCaption(const QString& caption);
  void Apply(const QString& key, const QVariant& value) override;

 private:
  QString caption_;
};

// Page and tab panels: children sit on pages; only the selected page shows.
class PagePanel final : public Control {
 public:
  PagePanel(Window& window, const ControlSpec& row);  // page and tab panels
  int Value() const { return value_; }
  void SetValue(int page);
  int PanelCount() const;
  std::function<void()> Change;
  QWidget* ChildHost(int page) override;
  void Apply(const QString& key, const QVariant& value) override;

 private:
  void SetPanelCount(int count);
  int value_ = 0;
  EventGate changing_;
};

class Canvas final : public Control {
 public:
  Canvas(Window& window, const ControlSpec& row);
  PicturePtr Backdrop() const { return backdrop_; }
  // The picture is drawn at the opacity (0 not at all, 1 as it is) over what lies
  // behind; the picture itself is left as it is.
  void SetBackdrop(PicturePtr picture, double opacity = 1);
  double BackdropOpacity() const { return backdropOpacity_; }
  void Refresh();
  std::function<void(Graphics& g)> Paint;
  std::function<bool(int x, int y)> MouseDown;
  void Apply(const QString& key, const QVariant& value) override;
  void PaintOn(class QPainter& painter);

 private:
  PicturePtr backdrop_;
  double backdropOpacity_ = 1;
};

// Arrow buttons (Facing 0 right, 1 left, 2 up, 3 down) and up/down arrows.
class Arrow final : public Control {
 public:
  Arrow(Window& window, const ControlSpec& row);
  int Facing() const { return facing_; }
  std::function<bool(int x, int y)> MouseDown;
  void Apply(const QString& key, const QVariant& value) override;

 private:
  int facing_ = 0;
};

class UpDownArrows final : public Control {
 public:
  UpDownArrows(Window& window, const ControlSpec& row);
  std::function<void()> Up;
  std::function<void()> Down;
};

// Rectangles, rounded rectangles, ovals, separators and the busy wheel.
class Shape final : public Control {
 public:
  Shape(Window& window, const ControlSpec& row);
  QColor FillColor() const { return fill_; }
  void SetFillColor(const QColor& color);
  std::function<bool(int x, int y)> MouseDown;
  void Apply(const QString& key, const QVariant& value) override;
  void PaintOn(class QPainter& painter) const;

 private:
  QColor fill_ = Qt::white;
  QColor border_ = Qt::black;
  int borderWidth_ = 1;
  int ovalWidth_ = 0, ovalHeight_ = 0;
};

class Timer final : public Control {
 public:
  Timer(Window& window, const ControlSpec& row);
  ~Timer() override;
  int Mode() const { return mode_; }  // 0 off, 1 once, 2 repeating
  void SetMode(int mode);
  int Period() const { return period_; }
  void SetPeriod(int milliseconds);
  std::function<void()> Action;
  void Apply(const QString& key, const QVariant& value) override;
  void WindowClosing() override { SetMode(0); }
  void Fire();  // one firing, as the timer does
  // A running timer on demand sleeps between firings until Wake(), then fires
  // once a period later: work that only follows changes costs nothing while
  // nothing changes, and a burst of changes is one firing.
  void SetOnDemand(bool on);
  void Wake();
  int RemainingMs() const;  // until the next firing is due; -1 while stopped

 private:
  QTimer* timer_;
  int mode_ = 0;
  int period_ = 1000;
};

class Thread final : public Control {
 public:
  Thread(Window& window, const ControlSpec& row);
  std::function<void()> Run;
};

}  // namespace fw
