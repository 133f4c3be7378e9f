/*
 * Keeps one picture per entry name in a process-wide map and loads each from the resources folder
 * on first request. Logo gets its mask through the same cache.
 */
#include "common/SharedPictures.h"

#include <QDir>
#include <map>

#include "framework/base/Paths.h"

namespace common::pictures {
namespace {

std::map<QString, fw::PicturePtr>& Cache() {
  static std::map<QString, fw::PicturePtr> cache;
  return cache;
}

}  // namespace

fw::PicturePtr Entry(const char* name, const char* file, bool whiteTransparent, Accessor mask) {
  // The map's slot is filled in place; a failed load leaves it null, so the next call tries the
  // file again.
  fw::PicturePtr& cached = Cache()[name];
  if (cached) return cached;
  const QString folder = fw::ResourcesFolder();
  if (folder.isEmpty()) return nullptr;
  cached = fw::Picture::Open(QDir(folder).filePath(file));
  if (!cached) return nullptr;
  if (whiteTransparent) cached->Transparent = 1;
  // The mask comes through its own accessor, so it is loaded once and shared.
  if (mask) cached->Mask()->Graphics().DrawPicture(mask(), 0, 0);
  return cached;
}

fw::PicturePtr logo() { return Entry("logo", "logo.jpg", false, logo_mask); }
fw::PicturePtr logo_mask() { return Entry("logo_mask", "logo_mask.jpg"); }

// Clearing the map makes every later request read its file again.
void testing::Forget() { Cache().clear(); }

}  // namespace common::pictures
