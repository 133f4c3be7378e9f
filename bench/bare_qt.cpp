// Bare Qt Widgets programs, each doing the work of one of Tallovar's measures
// with nothing of Tallovar: the baselines that side_by_side_bench runs in turn
// with the program. Each tells where its parts lie on the screen (one line on
// standard output) and runs until its standard input closes.
//   bare_qt start START         a window that starts and paints (the set-up
//                               window's form); prints when it had painted, in
//                               monotonic nanoseconds since START
//   bare_qt click X Y           a label changed by a click on a button
//   bare_qt fade X Y PICTURE MASK FAMILY STRETCH SMALLCAPS TEXT*7
//                               a 473 x 173 board with its seven texts in that
//                               font, faded in and out by a click, a step every
//                               40 ms over 0.5 s
//   bare_qt idle X Y            a label changed each second
//   bare_qt rest X Y            two lists kept scrolled together as either one
//                               scrolls (Rostavel's entry window's queue), at rest
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int64_t MonotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The program ends when whoever started it closes its input.
void QuitWhenInputCloses() {
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
  QObject::connect(input, &QSocketNotifier::activated, qApp, [input] {
    char buffer[64];
    if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
      input->setEnabled(false);
      QApplication::quit();
    }
  });
}

// Where a widget's centre and its rectangle lie on the screen.
void PrintAt(const char* name, const QWidget& widget) {
  const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
  std::printf(" %s %d %d %d %d", name, origin.x(), origin.y(), widget.width(), widget.height());
}

// Shows the window at the place and tells where its parts are, once it is on the screen.
// It takes no focus: a click on it leaves Tallovar's console the active window, as an
// operator's console stays between two clicks of its own.
void ShowAndTell(QWidget& window, int x, int y, const std::vector<std::pair<const char*, const QWidget*>>& parts) {
  window.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  window.move(x, y);
  window.show();
  QTimer::singleShot(0, &window, [parts] {
    std::printf("at");
    for (const auto& [name, widget] : parts) PrintAt(name, *widget);
    std::printf("\n");
    std::fflush(stdout);
  });
}

// The first expose of the window paints it and hands its pixels to the display.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(int64_t start) : start_(start) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || done_ || !static_cast<QWindow*>(watched)->isExposed()) return false;
    done_ = true;
    watched->event(event);
    std::printf("painted %lld\n", static_cast<long long>(MonotonicNanos() - start_));
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QApplication::quit);
    return true;
  }

 private:
  const int64_t start_;
  bool done_ = false;
};

// A small round swatch of a colour, as the set-up window's team colours.
class Swatch : public QWidget {
 public:
  Swatch(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour_);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  }

 private:
  const QColor colour_;
};

// The set-up window's form in plain Qt, its lists filled with fixed rows: the same
// widgets at the same places in the same text sizes (12 px, some 10), with a menu bar.
int Start(int64_t start) {
  QMainWindow window;
  window.setWindowTitle("Select Sport");
  QFont normal = window.font(), small = window.font();
  normal.setPixelSize(12);
  small.setPixelSize(10);
  window.setFont(normal);
  auto* form = new QWidget;
  window.setCentralWidget(form);
  QMenu* file = window.menuBar()->addMenu("&File");
  for (const char* item : {"Change Sport", "Set Favorites", "&Quit"}) file->addAction(item);
  window.menuBar()->addMenu("&Edit")->addAction("Select &All");
  const auto place = [&](QWidget* widget, QRect at, bool smaller) {
    widget->setGeometry(at);
    if (smaller) widget->setFont(small);
  };
  const auto label = [&](const char* text, QRect at, bool smaller = false) { place(new QLabel(text, form), at, smaller); };
  const auto list = [&](QRect at, const QStringList& rows, bool typed, bool smaller = true) {
    auto* box = new QComboBox(form);
    box->setEditable(typed);
    box->addItems(rows);
    place(box, at, smaller);
  };
  const auto field = [&](const char* text, QRect at) { place(new QLineEdit(text, form), at, true); };
  const QStringList teams = {"Northern Lakes Comets", "Harbor City Gulls", "Ridgeview Foxes", "Eastbrook Rams"};
  label("Please Select Sport:", {9, 21, 129, 25});
  list({142, 20, 139, 26}, {"Basic", "Basketball", "Football"}, false, false);
  label("Home Team:", {51, 52, 80, 20});
  list({142, 51, 139, 20}, teams, true);
  label("Scorebar Shortname:", {9, 76, 122, 20}, true);
  field("COMETS", {142, 78, 139, 22});
  label("Away Team:", {51, 132, 80, 20});
  list({142, 131, 139, 20}, teams, true);
  label("Scorebar Shortname:", {20, 162, 111, 20}, true);
  field("GULLS", {142, 160, 139, 22});
  (new Swatch(form, QColor(0x1E, 0x3C, 0x9A)))->setGeometry(20, 50, 25, 25);
  (new Swatch(form, QColor(0xBB, 0x00, 0x00)))->setGeometry(20, 130, 25, 25);
  label("Period Length:", {31, 203, 100, 20});
  list({144, 202, 137, 20}, {"10", "15", "20", "30", "45"}, true, false);
  label("Venue:", {31, 243, 100, 20});
  list({144, 242, 137, 20}, {"Lakeside Arena"}, true);
  label("Broadcast Network:", {9, 282, 122, 20});
  list({144, 281, 137, 20}, {"Channel 7"}, true);
  place(new QCheckBox("Reset In-Game Stats", form), {142, 312, 138, 20}, true);
  (new QPushButton("Enter", form))->setGeometry(221, 344, 60, 22);
  window.resize(294, 375 + window.menuBar()->sizeHint().height());
  FirstPaint watch(start);
  qApp->installEventFilter(&watch);
  window.show();
  return QApplication::exec();
}

int Click(int x, int y) {
  QWidget window;
  window.resize(200, 120);
  QFont big;
  big.setPixelSize(30);
  auto* score = new QLabel("0", &window);
  score->setFont(big);
  score->setAlignment(Qt::AlignCenter);
  score->setGeometry(110, 20, 71, 40);
  auto* plus = new QPushButton("HOME+1", &window);
  plus->setGeometry(10, 20, 90, 40);
  int points = 0;
  QObject::connect(plus, &QPushButton::clicked, [&] { score->setText(QString::number(++points)); });
  ShowAndTell(window, x, y, {{"button", plus}, {"watched", score}});
  return QApplication::exec();
}

// The board's texts as the commercial board places them, with their colours; what
// they read and their font are Tallovar's.
struct BoardText {
  QRect place;
  int size;
  bool white;
};
const BoardText kBoardTexts[] = {{{274, 122, 90, 30}, 27, true},   {{386, 85, 67, 31}, 30, false},
                                 {{27, 85, 328, 31}, 30, true},    {{386, 122, 67, 30}, 27, false},
                                 {{27, 33, 420, 13}, 21, true},    {{27, 51, 328, 31}, 30, true},
                                 {{386, 51, 67, 31}, 30, false}};
const QPoint kRows[] = {{21, 51}, {21, 85}};  // each a team's colour, 375 x 34
constexpr int kStepMs = 40;
constexpr int kFadeMs = 500;

// The board picture with its mask as its transparency, made once.
QImage Masked(const QString& picturePath, const QString& maskPath) {
  QImage picture = QImage(picturePath).convertToFormat(QImage::Format_ARGB32);
  const QImage mask = QImage(maskPath).convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      picture.setPixel(x, y, (picture.pixel(x, y) & 0xFFFFFF) | uint(255 - qGray(mask.pixel(x, y))) << 24);
  return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class Board : public QWidget {
 public:
  // The font as "family", "stretch", "1" for small capitals, then the seven texts.
  Board(QWidget* parent, QImage picture, const QStringList& look)
      : QWidget(parent), picture_(std::move(picture)), row_(375, 34, QImage::Format_ARGB32_Premultiplied) {
    row_.fill(QColor(0x1E, 0x3C, 0x9A));
    for (size_t i = 0; i < std::size(kBoardTexts); ++i) {
      const BoardText& text = kBoardTexts[i];
      auto* label = new QLabel(look.value(int(i) + 3), this);
      QFont font(look.value(0));
      font.setStretch(look.value(1).toInt());
      if (look.value(2) == "1") font.setCapitalization(QFont::SmallCaps);
      font.setPixelSize(text.size);
      label->setFont(font);
      label->setAlignment(Qt::AlignCenter);
      label->setGeometry(text.place);
      labels_.push_back(label);
    }
    step_.setInterval(kStepMs);
    connect(&step_, &QTimer::timeout, this, &Board::Step);
    Show(0);
  }
  void Fade() {
    in_ = !in_;
    clock_.start();
    step_.start();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setOpacity(opacity_);
    painter.drawImage(0, 0, picture_);
    for (const QPoint& row : kRows) painter.drawImage(row, row_);
  }

 private:
  void Step() {
    const double done = std::min(1.0, double(clock_.elapsed()) / kFadeMs);
    Show(in_ ? done : 1 - done);
    if (done >= 1) step_.stop();
  }
  // The board at the opacity, its texts that far from the key green.
  void Show(double opacity) {
    opacity_ = opacity;
    const int toward = int((1 - opacity) * 255);
    for (size_t i = 0; i < labels_.size(); ++i) {
      const QColor colour = kBoardTexts[i].white ? QColor(255 - toward, 255, 255 - toward) : QColor(0, toward, 0);
      QPalette palette = labels_[i]->palette();
      palette.setColor(QPalette::WindowText, colour);
      labels_[i]->setPalette(palette);
    }
    update();
  }

  const QImage picture_;
  QImage row_;
  std::vector<QLabel*> labels_;
  QTimer step_;
  QElapsedTimer clock_;
  double opacity_ = 0;
  bool in_ = false;
};

int Fade(int x, int y, const QString& picturePath, const QString& maskPath, const QStringList& look) {
  QWidget window;
  window.resize(800, 600);
  QPalette green = window.palette();
  green.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
  window.setPalette(green);
  window.setAutoFillBackground(true);
  auto* board = new Board(&window, Masked(picturePath, maskPath), look);
  board->setGeometry(62, 375, 473, 173);
  auto* fade = new QPushButton("Fade", &window);
  fade->setGeometry(10, 10, 100, 30);
  QObject::connect(fade, &QPushButton::clicked, board, &Board::Fade);
  ShowAndTell(window, x, y, {{"fade", fade}, {"board", board}});
  return QApplication::exec();
}

int Idle(int x, int y) {
  QWidget window;
  window.resize(200, 80);
  auto* label = new QLabel("0", &window);
  label->setGeometry(10, 10, 180, 40);
  QTimer second;
  int seconds = 0;
  QObject::connect(&second, &QTimer::timeout, [&] { label->setText(QString::number(++seconds)); });
  second.start(1000);
  ShowAndTell(window, x, y, {{"watched", label}});
  return QApplication::exec();
}

int Rest(int x, int y) {
  QWidget window;
  window.resize(773, 500);
  auto* bio = new QTableWidget(0, 5, &window);
  auto* stats = new QTableWidget(0, 25, &window);
  bio->setGeometry(32, 63, 399, 330);
  stats->setGeometry(432, 63, 308, 342);
  bio->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // it follows the list beside it
  QObject::connect(stats->verticalScrollBar(), &QScrollBar::valueChanged, bio->verticalScrollBar(),
                   &QScrollBar::setValue);
  QObject::connect(bio->verticalScrollBar(), &QScrollBar::valueChanged, stats->verticalScrollBar(),
                   &QScrollBar::setValue);
  ShowAndTell(window, x, y, {{"window", &window}});
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const auto is = [&](const char* mode, int arguments) { return argc == arguments + 2 && std::strcmp(argv[1], mode) == 0; };
  if (is("start", 1)) return Start(std::atoll(argv[2]));
  QuitWhenInputCloses();
  if (is("click", 2)) return Click(std::atoi(argv[2]), std::atoi(argv[3]));
  if (is("fade", 14)) {
    QStringList look;
    for (int i = 6; i < argc; ++i) look << QString::fromUtf8(argv[i]);
    return Fade(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5], look);
  }
  if (is("idle", 2)) return Idle(std::atoi(argv[2]), std::atoi(argv[3]));
  if (is("rest", 2)) return Rest(std::atoi(argv[2]), std::atoi(argv[3]));
  std::fprintf(stderr,
               "usage: bare_qt start START | click X Y | fade X Y PICTURE MASK FAMILY STRETCH SMALLCAPS TEXT*7 | "
               "idle X Y | rest X Y\n");
  return 2;
}
