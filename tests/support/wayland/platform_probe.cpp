// A program started as Tallovar and Rostavel start, on their Qt application: it says
// the platform it started on, and ends.
#include <QGuiApplication>
#include <cstdio>

#include "framework/app/QtApp.h"

int main(int argc, char** argv) {
  fw::QtApp app(argc, argv);
  std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
  return 0;
}
