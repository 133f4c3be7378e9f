// make_art <folder>: draws the program's art files into the folder (the build's resources folder).

#include "resources/art_catalogue.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // the logo's lettering needs the font database
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: make_art <resources folder>\n");
    return 2;
  }
  const QDir folder(arguments[1]);
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "make_art: cannot create %s\n", qPrintable(folder.path()));
    return 1;
  }
  for (const art::ArtFile& file : art::artFiles()) {
    if (!art::writeArt(file, folder)) {
      std::fprintf(stderr, "make_art: cannot write %s\n", qPrintable(folder.filePath(file.name)));
      return 1;
    }
  }
  return 0;
}
