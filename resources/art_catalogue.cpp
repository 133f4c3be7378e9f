/*
 * Lists the art files with the functions that draw them, and writes one file into a folder.
 * writeArt picks the encoder from the name's ending. GIFs go through toIndexed and writeGif;
 * everything else goes through QImage::save, which takes the format from the file name.
 */
#include "resources/art_catalogue.h"

#include "resources/art_pictures.h"
#include "resources/gif_writer.h"
#include "resources/indexed_picture.h"

namespace art {

std::span<const ArtFile> artFiles() {
  // The table is a function-local static, so the returned span stays valid for the whole run.
  static const ArtFile files[] = {
      {"basketball.gif", basketball},
      {"football.gif", football},
      {"scorebar.jpg", scorebar},
      {"scorebar_half.jpg", scorebarHalf},
      {"mask_scorebar_team.jpg", maskScorebarTeam},
      {"lt.jpg", lowerThird},
      {"mask_lt.jpg", maskLowerThird},
      {"mask_lt_bot.jpg", maskLowerThirdBottom},
      {"mask_lt_top.png", maskLowerThirdTop},
      {"FS.jpg", fullScreen},
      {"mask_FS_team.jpg", maskFullScreenTeam},
      {"commercial.jpg", commercial},
      {"mask_commercial.jpg", maskCommercial},
      {"mask_commercial_team.jpg", maskCommercialTeam},
      {"infobar.jpg", infobar},
      {"yardage.jpg", yardage},
      {"swipe.jpg", swipe},
      {"flag.jpg", flag},
      {"logo.jpg", logo},
      {"logo_mask.jpg", logoMask},
  };
  return files;
}

bool writeArt(const ArtFile& file, const QDir& folder) {
  const QString path = folder.filePath(QString::fromLatin1(file.name));
  const QImage picture = file.draw();
  // Outside GIFs, a .jpg gets quality 100 and any other name gets -1, the encoder's default.
  if (path.endsWith(".gif")) return writeGif(toIndexed(picture), path);
  // Best JPEG quality keeps the masks' flat black and white exact away from their edges.
  return picture.save(path, nullptr, path.endsWith(".jpg") ? 100 : -1);
}

}  // namespace art
