/*
 * Runs Tallovar inside this process and lets a driver steer it. Commands reads standard input
 * through a socket notifier, splits it into lines and hands each to Command, which starts timers
 * (Clicks, When) that answer later through Say on standard output. WrittenOut replaces the
 * operator's dialogs with lines on that same output and gives the cancelling answer.
 * RunCountingProgram sets the folder and responder before the application is built, and queues
 * StartCounting for the first turn of the event loop, which answers "ready" once the database
 * queue has drained.
 */
#include "tools/counting/CountingProgram.h"

#include <unistd.h>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

#include "framework/base/Dialogs.h"
#include "framework/base/Guard.h"
#include "framework/base/Paths.h"
#include "framework/controls/Controls.h"
#include "framework/database/WorkQueue.h"
#include "tallovar/base/Scripts.h"
#include "tallovar/base/WindowRegistry.h"
#include "tallovar/shell/Scoreboard.h"
#include "tallovar/shell/wdw_SelectSport.h"
#include "tests/support/Ui.h"

namespace counting {
namespace {

void Say(const QString& line) {
  // Flushed at once because standard output is a pipe, buffered in blocks, and the driver waits on
  // each line.
  std::fprintf(stdout, "%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

// Keeps a message to one line for the driver: "A\nB" becomes "A / B".
QString OneLine(const QString& text) { return QString(text).replace('\n', " / "); }

// What the operator would have read, written out where the driver reads it.
class WrittenOut : public fw::DialogResponder {
 public:
  void messageBox(const QString& text) override { Say("told: " + OneLine(text)); }
  void notice(const QString& text) override { Say("notice: " + OneLine(text)); }
  fw::AlertButton alert(const fw::AlertSpec& alert) override {
    Say("asked: " + OneLine(alert.message));
    return fw::AlertButton::Cancel;
  }
  QColor selectColor(const QString& prompt, const QColor& preset) override {
    Say("asked: " + OneLine(prompt));
    return preset;
  }
  QString openFile(const QString& filter) override {
    Say("asked: a file of " + filter);
    return {};
  }
};

fw::Window& Editor() {
  fw::Window* editor = registry::IfOpen(registry::Role::StatsEditor, "Basketball");
  if (!editor) throw std::runtime_error("the basketball editor is not open");
  return *editor;
}

QString Assists() { return Editor().Get<fw::Label>("txt_assists").Text(); }

// Runs `then` once `done` holds, looking each 5 ms.
void When(const std::function<bool()>& done, const std::function<void()>& then) {
  auto* look = new QTimer;
  look->setInterval(5);
  QObject::connect(look, &QTimer::timeout, [look, done, then] {
    if (!done()) return;
    look->deleteLater();
    fw::Guard(then);
  });
  look->start();
}

// Once the database's work queue holds nothing more.
void WhenSettled(const std::function<void()>& then) {
  When([] { return fw::WorkQueue::Database().Drained(); }, then);
}

// The editor reads its row again each second: what it shows of another program's
// clicks is read well within this.
constexpr int kShowsWithinMs = 10'000;

// A game of basketball started from the set-up window, its editor shown from the console.
void StartCounting() {
  auto& setUp = fw::Single<wdw_SelectSport>();
  auto* sports = static_cast<QComboBox*>(setUp.Find("pop_selectsport").widget());
  // activated is what a user's choice emits; setting the index alone would not emit it.
  emit sports->activated(sports->findText("Basketball"));
  ui::Click(setUp.Find("btn_selectsport"));
  fw::Window* console = Scripts::CurrentWindow.get();
  if (!console) throw std::runtime_error("the basketball game did not start");
  ui::Click(console->Find("btn_editstats"));
  WhenSettled([] { Say("ready " + Editor().Get<fw::ComboBox>("cbx_editstatsplayer").Text() + " " + Assists()); });
}

void Clicks(int count, int everyMs) {
  auto* clicker = new QTimer;
  clicker->setTimerType(Qt::PreciseTimer);
  clicker->setInterval(everyMs);
  // Shared so the count survives between calls of the by-value lambda.
  auto made = std::make_shared<int>(0);
  QObject::connect(clicker, &QTimer::timeout, [clicker, made, count] {
    if (*made < count) {
      ui::ClickArrow(Editor().Find("UpDownArrows5"), true);
      ++*made;
    }
    // With count 0 nothing is clicked and "clicked 0" is said on the first tick.
    if (*made < count) return;
    clicker->deleteLater();
    Say(QString("clicked %1").arg(count));
  });
  clicker->start();
}

void Command(const QString& line) {
  // An empty line splits into one empty word and is answered "unknown: "; a non-numeric count or
  // interval reads as 0.
  const QStringList words = line.simplified().split(' ');
  if (words.first() == "click" && words.size() == 3)
    Clicks(words[1].toInt(), words[2].toInt());
  else if (words.first() == "settle")
    WhenSettled([] { Say("settled " + Assists()); });
  else if (words.first() == "show" && words.size() == 2)
    When([figure = words[1],
          limit = QDeadlineTimer(kShowsWithinMs)] { return Assists() == figure || limit.hasExpired(); },
         [] { Say("shows " + Assists()); });
  else if (words.first() == "quit")
    fw::Application::Current()->Quit();
  else
    Say("unknown: " + line);
}

// The commands as they come in on standard input, a line at a time.
class Commands {
 public:
  Commands() : notifier_(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Read(); });
  }

 private:
  void Read() {
    char bytes[512];
    const ssize_t got = read(STDIN_FILENO, bytes, sizeof bytes);
    // Zero is end of file: without disabling, the notifier would keep firing on it; the program
    // itself keeps running.
    if (got <= 0) {
      notifier_.setEnabled(false);  // the driver has gone
      return;
    }
    pending_.append(bytes, got);
    // A partial line stays in pending_ until its newline arrives: "click 5 0\nset" runs the click
    // and keeps "set".
    for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1)) {
      const QString line = QString::fromUtf8(pending_.left(end));
      fw::Guard([&] { Command(line); });
    }
  }
  QSocketNotifier notifier_;
  QByteArray pending_;
};

}  // namespace

int RunCountingProgram(const QString& folder) {
  fw::SetProgramFolder(folder);
  // Static so the pointer handed over stays valid even after this function returns.
  static WrittenOut writtenOut;
  fw::SetDialogResponder(&writtenOut);
  Scoreboard& app = _NewAppInstance();
  _ApplicationAddMenuHandlers(app);
  fw::Single<wdw_SelectSport>();
  Commands commands;
  // Delayed to the first turn of the event loop, after the set-up window above exists.
  QTimer::singleShot(0, [] { fw::Guard(StartCounting); });
  return app.Run();
}

}  // namespace counting
