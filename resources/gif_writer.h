#pragma once

#include <QImage>
#include <QString>

namespace art {

// Writes an 8-bit indexed picture (at most 256 colours) as a GIF89a file: one global colour table,
// one image, LZW-coded. Qt reads GIF but cannot write it. Returns false when the file cannot be
// written or the picture is not indexed.
bool writeGif(const QImage& indexed, const QString& path);

}  // namespace art
