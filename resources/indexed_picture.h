#pragma once

#include <QImage>

namespace art {

// Reduces a picture to at most 256 colours (median cut) as an 8-bit indexed picture. Pure white keeps
// its own exact entry and no other colour becomes pure white, because the consoles draw pure white
// as transparent.
QImage toIndexed(const QImage& picture);

}  // namespace art
