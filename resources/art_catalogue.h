#pragma once

#include <QDir>
#include <QImage>

#include <span>

namespace art {

// A file of the program's resources folder and the function that draws it.
struct ArtFile {
  const char* name;
  QImage (*draw)();
};

// The 20 files under the names the picture catalogue reads.
std::span<const ArtFile> artFiles();

// Draws the file and writes it into the folder in the format its name gives (.jpg, .png, .gif).
bool writeArt(const ArtFile& file, const QDir& folder);

}  // namespace art
