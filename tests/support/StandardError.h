#pragma once
// What the program writes on standard error while one of these lives, read back
// as text: standard error goes to a file of its own meanwhile.
#include <QString>
#include <QTemporaryFile>

class StandardError {
 public:
  StandardError();
  ~StandardError() { Restore(); }
  StandardError(const StandardError&) = delete;
  StandardError& operator=(const StandardError&) = delete;
  // Standard error as it was, and what was written to it meanwhile.
  QString Written();

 private:
  void Restore();
  int saved_;
  QTemporaryFile file_;
};
