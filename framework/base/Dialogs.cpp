#include "framework/base/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/base/Failure.h"

namespace fw {
namespace {

// The real dialogs, all modal but the notice.
class RealDialogs : public DialogResponder {
 public:
  void notice(const QString& text) override;
};

DialogResponder& realDialogs() {
  static RealDialogs real;
  return real;
}

DialogResponder*& installed() {
  static DialogResponder* responder = nullptr;
  return responder;
}

DialogResponder& responder() { return installed() ? *installed() : realDialogs(); }

int paintDepth = 0;

// The boxes up and waited on, the innermost last.
std::vector<QMessageBox*> waitedOn;
constexpr char kTakenDown[] = "takenDown";

// Shows the box until it is answered; false where it was taken down unanswered.
bool Answered(QMessageBox& box) {
  waitedOn.push_back(&box);
  box.exec();
  std::erase(waitedOn, &box);
  return !box.property(kTakenDown).toBool();
}

// A dialog that must answer at once cannot wait until the paint is over.
DialogResponder& answeringResponder(const QString& what) {
  if (paintDepth > 0) throw Failure("A " + what + " cannot open while a window paints");
  return responder();
}

QMessageBox::Icon messageBoxIcon(int icon) {
  switch (icon) {
    case 0:
      return QMessageBox::Information;
    case 1:
      return QMessageBox::Warning;
    case 2:
      return QMessageBox::Critical;
    case 3:
      return QMessageBox::Question;
    default:
      return QMessageBox::NoIcon;
  }
}

// A box of the program's: titled with its name as its windows are with theirs (without
// a title of its own Qt names it in _NET_WM_NAME alone, and WM_NAME stays empty), and
// operator and database texts never read as markup, the explanation included.
void asProgramsBox(QMessageBox& box) {
  box.setWindowTitle(QGuiApplication::applicationDisplayName());
  box.setTextFormat(Qt::PlainText);
  for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

// Where a notice of that size stands beside the window on the screen: at its right,
// else its left, else below or above it, so it covers none of its controls.
QPoint beside(const QRect& window, const QSize& size, const QRect& screen) {
  const int top = std::clamp(window.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
  if (window.right() + size.width() <= screen.right()) return {window.right() + 1, top};
  if (window.left() - size.width() >= screen.left()) return {window.left() - size.width(), top};
  const int left = std::clamp(window.left(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
  if (window.bottom() + size.height() <= screen.bottom()) return {left, window.bottom() + 1};
  return {left, std::max(screen.top(), window.top() - size.height())};
}

}  // namespace

void DialogResponder::messageBox(const QString& text) {
  QMessageBox box;
  box.setText(text);
  asProgramsBox(box);
  if (!Answered(box)) responder().messageBox(text);
}

// Beside the window being typed into or clicked, without taking its keyboard or
// covering it: its keys and clicks go on reaching it. It goes with its OK, or with
// that window. A window full screen (the air, say) shows nothing over or beside it:
// there the notice stands on its own, as a message box does.
void RealDialogs::notice(const QString& text) {
  QWidget* over = QApplication::activeWindow();
  if (over && over->isFullScreen()) over = nullptr;
  auto* box = new QMessageBox(over);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setAttribute(Qt::WA_ShowWithoutActivating);
  box->setWindowModality(Qt::NonModal);
  box->setText(text);
  asProgramsBox(*box);
  box->show();  // a message box takes its size as it shows
  if (over) box->move(beside(over->frameGeometry(), box->frameSize(), over->screen()->availableGeometry()));
}

AlertButton DialogResponder::alert(const AlertSpec& alert) {
  QMessageBox box;
  box.setIcon(messageBoxIcon(alert.icon));
  box.setText(alert.message);
  box.setInformativeText(alert.explanation);
  asProgramsBox(box);
  QPushButton* action = box.addButton(alert.actionCaption, QMessageBox::AcceptRole);
  QPushButton* alternate =
      alert.alternateVisible ? box.addButton(alert.alternateCaption, QMessageBox::DestructiveRole) : nullptr;
  QPushButton* cancel = alert.cancelVisible ? box.addButton(alert.cancelCaption, QMessageBox::RejectRole) : nullptr;
  box.setDefaultButton(action);
  // Escape and the close box cancel, as on every desktop: Cancel where it shows, else
  // the main button, which is a question's safe answer.
  box.setEscapeButton(cancel ? cancel : action);
  if (!Answered(box)) return responder().alert(alert);
  if (box.clickedButton() == action) return AlertButton::Action;
  if (alternate && box.clickedButton() == alternate) return AlertButton::Alternate;
  return AlertButton::Cancel;
}

QColor DialogResponder::selectColor(const QString& prompt, const QColor& preset) {
  return QColorDialog::getColor(preset, nullptr, prompt);
}

QString DialogResponder::openFile(const QString& filter) {
  return QFileDialog::getOpenFileName(nullptr, QString(), QString(), filter);
}

DialogResponder* SetDialogResponder(DialogResponder* responder) { return std::exchange(installed(), responder); }

void TakeDownBoxes() {
  for (QMessageBox* box : waitedOn) {
    box->setProperty(kTakenDown, true);
    box->hide();  // its event loop ends
  }
}

PaintScope::PaintScope() { ++paintDepth; }
PaintScope::~PaintScope() { --paintDepth; }
bool Painting() { return paintDepth > 0; }

namespace {

// A message asked for inside a paint waits until the paint is over.
void ShowMessage(void (DialogResponder::*show)(const QString&), const QString& text) {
  if (Painting())
    QTimer::singleShot(0, qApp, [show, text] { (responder().*show)(text); });
  else
    (responder().*show)(text);
}

}  // namespace

void MsgBox(const QString& text) { ShowMessage(&DialogResponder::messageBox, text); }

void Notice(const QString& text) { ShowMessage(&DialogResponder::notice, text); }

AlertButton ShowAlert(const AlertSpec& alert) { return answeringResponder("two-button alert").alert(alert); }

QColor SelectColor(const QString& prompt, const QColor& preset) {
  const QColor chosen = answeringResponder("colour picker").selectColor(prompt, preset);
  return chosen.isValid() ? chosen : preset;
}

QString GetOpenFile(const QString& filter) { return answeringResponder("file dialog").openFile(filter); }

std::optional<QString> ReadTextFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

}  // namespace fw
