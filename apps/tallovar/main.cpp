#include "framework/QtApp.h"

int main(int argc, char** argv) {
  fw::QtApp app(argc, argv);
  return 0;
}
