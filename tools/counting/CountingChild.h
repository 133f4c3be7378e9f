#pragma once
// A counting Tallovar (CountingProgram.h) in a process of its own, driven through its
// standard input and read on its standard output, as the operator's desktop runs it.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace counting {

class CountingChild {
 public:
  // Starts `program --program FOLDER`: Tallovar counting on the folder's file. With
  // `errorReaderCanGo`, its standard error is a pipe whose reading end the driver
  // keeps, to close it as a terminal closed does (CloseErrorReader).
  CountingChild(const QString& program, const QString& folder, bool errorReaderCanGo = false);
  ~CountingChild();
  CountingChild(const CountingChild&) = delete;
  CountingChild& operator=(const CountingChild&) = delete;

  void Send(const QString& command);
  // The rest of the next line that begins with `word` and a blank; what the program
  // told on the way is kept. Throws when none comes before a limit that only a hang
  // reaches, or when the program ends.
  QString Await(const QString& word);
  // What the program told, asked or noticed, in order ("told: ...").
  const QStringList& Told() const { return told_; }
  // Sends the signal; the program's end: its exit code, or -1 when it did not exit.
  void Signal(int number);
  int Ended();
  // Whether the program ends within the time given, returning as it ends.
  bool EndsWithin(int milliseconds);
  // Nobody reads its standard error any more: a write there finds no reader. Close it
  // before this process forks another that would keep a copy.
  void CloseErrorReader();
  // What it wrote on standard error, less the notes of Qt's offscreen platform
  // ("This plugin does not support raise()").
  QString StandardError();
  qint64 Pid() const { return process_.processId(); }

 private:
  QProcess process_;
  QStringList told_;
  int errorReader_ = -1;  // the reading end of its standard error, where the driver keeps it
};

}  // namespace counting
