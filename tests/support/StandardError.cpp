/*
 * Points descriptor 2 at a temporary file until Written or destruction, flushing stdio each way so
 * buffered text lands on the right side.
 */
#include "tests/support/StandardError.h"

#include <unistd.h>

#include <QFile>
#include <cstdio>

StandardError::StandardError() : saved_(dup(STDERR_FILENO)) {
  file_.open();
  std::fflush(stderr);
  dup2(file_.handle(), STDERR_FILENO);
}

QString StandardError::Written() {
  Restore();
  QFile read(file_.fileName());
  read.open(QIODevice::ReadOnly);
  return QString::fromUtf8(read.readAll());
}

void StandardError::Restore() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  saved_ = -1;
}
