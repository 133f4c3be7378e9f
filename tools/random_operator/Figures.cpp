/*
 * Answers the framework's dialogs for a run and counts what the program reports. OperatorDialogs
 * picks alert buttons, colours and open-file results with the shared seeded generator, writing a
 * roster, noise or damaged roster file to the run's roster path before returning it.
 * InstallDialogs puts a fresh responder in place and a debug-log sink that counts failure reports
 * into the same Figures, each kind with the action it first came in. ResidentMiB reads this
 * process's resident memory.
 */
#include "tools/random_operator/Figures.h"

#include <QFile>
#include <fstream>
#include <sstream>

#include "framework/base/Dialogs.h"
#include "framework/base/Guard.h"

namespace randomop {

using hostile::Pick;

namespace {

class OperatorDialogs : public fw::DialogResponder {
 public:
  OperatorDialogs(hostile::Random& random, QString roster, Figures& figures)
      : random_(random), roster_(std::move(roster)), figures_(figures) {}

  void messageBox(const QString& text) override {
    const QString first = text.section('\n', 0, 0).left(120);
    if (first.startsWith("An unexpected problem")) return;  // counted from the failure report itself
    ++figures_.messageBoxes;
    figures_.Count(figures_.messages, first);
  }
  fw::AlertButton alert(const fw::AlertSpec& alert) override {
    std::vector<fw::AlertButton> buttons = {fw::AlertButton::Action};
    if (alert.alternateVisible) buttons.push_back(fw::AlertButton::Alternate);
    if (alert.cancelVisible) buttons.push_back(fw::AlertButton::Cancel);
    // The Action button is always a choice; Alternate and Cancel join only when shown, so each
    // shown button is equally likely.
    return buttons[Pick(random_, 0, int(buttons.size()) - 1)];
  }
  QColor selectColor(const QString&, const QColor& preset) override {
    if (Pick(random_, 0, 3) == 0) return preset;
    return QColor(Pick(random_, 0, 255), Pick(random_, 0, 255), Pick(random_, 0, 255));
  }
  QString openFile(const QString&) override {
    QByteArray bytes;
    // Five cases: 0 cancels with an empty path, 1 gives a sound roster, 2 gives noise, and 3 and 4
    // both give a damaged roster, so damage comes twice as often as either of the others.
    switch (Pick(random_, 0, 4)) {
      case 0:
        return {};
      case 1:
        bytes = hostile::RosterFile(random_, Pick(random_, 1, 2000));
        break;
      case 2:
        bytes = hostile::NoiseFile(random_, Pick(random_, 0, 20000));
        break;
      default:
        bytes = hostile::Mutate(random_, hostile::RosterFile(random_, Pick(random_, 1, 300)));
    }
    // Each answer overwrites the same roster path; if it cannot be opened, the path is still
    // returned with whatever it held before.
    QFile file(roster_);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return roster_;
  }

 private:
  hostile::Random& random_;
  QString roster_;
  Figures& figures_;
};

}  // namespace

void InstallDialogs(hostile::Random& random, const QString& roster, Figures& figures) {
  // The previous responder is kept here and deleted on the next install, so repeated installs
  // leave one.
  static OperatorDialogs* dialogs = nullptr;
  delete dialogs;
  dialogs = new OperatorDialogs(random, roster, figures);
  fw::SetDialogResponder(dialogs);
  // The sink holds figures by reference, so the Figures must outlive the sink.
  fw::testing::SetDebugLogSink([&figures](const QString& line) {
    // A failure that repeats at once is shown once and then only counted in the log.
    if (!line.startsWith("Unhandled failure: ")) return;
    ++figures.failuresReported;
    // mid(19) drops the 19-character "Unhandled failure: " prefix; the first line, cut to 160
    // characters, is the kind counted.
    figures.Count(figures.failures, line.mid(19).section('\n', 0, 0).left(160));
  });
}

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) {
      // The value after "VmRSS:" is in kB: "VmRSS:   204800 kB" gives 204800 / 1024 = 200 MiB.
      std::istringstream fields(line.substr(6));
      double kib = 0;
      fields >> kib;
      return kib / 1024.0;
    }
  // 0 when the file cannot be read or has no VmRSS line.
  return 0;
}

}  // namespace randomop
