// The art files in the build's resources folder: names, formats, sizes, masks, and room for the texts.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace {

QString artPath(const char* name) { return QString(TALLOVAR_PROGRAM_DIR "/resources/") + name; }

QImage art(const char* name) { return QImage(artPath(name)); }

enum class Format { Jpeg, Png, Gif };

Format formatInFile(const char* name) {
  QFile file(artPath(name));
  if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << name << " cannot be opened";
  const QByteArray head = file.read(8);
  if (head.startsWith("GIF89a")) return Format::Gif;
  if (head.startsWith("\x89PNG")) return Format::Png;
  EXPECT_TRUE(head.startsWith("\xff\xd8\xff")) << name << " is neither GIF, PNG nor JPEG";
  return Format::Jpeg;
}

struct ArtFile {
  const char* name;
  Format format;
  QSize size;
};

// Sizes are those of the canvases that show the pictures; the strip, the drop-down box and its wipe
// are shorter than their canvases so they leave the box's text visible below the strip.
const ArtFile artFiles[] = {
    {"basketball.gif", Format::Gif, {59, 62}},
    {"football.gif", Format::Gif, {59, 62}},
    {"scorebar.jpg", Format::Jpeg, {791, 40}},
    {"scorebar_half.jpg", Format::Jpeg, {791, 40}},
    {"mask_scorebar_team.jpg", Format::Jpeg, {136, 34}},
    {"lt.jpg", Format::Jpeg, {608, 100}},
    {"mask_lt.jpg", Format::Jpeg, {608, 100}},
    {"mask_lt_bot.jpg", Format::Jpeg, {466, 34}},
    {"mask_lt_top.png", Format::Png, {462, 34}},
    {"FS.jpg", Format::Jpeg, {800, 600}},
    {"mask_FS_team.jpg", Format::Jpeg, {518, 72}},
    {"commercial.jpg", Format::Jpeg, {473, 173}},
    {"mask_commercial.jpg", Format::Jpeg, {473, 173}},
    {"mask_commercial_team.jpg", Format::Jpeg, {375, 34}},
    {"infobar.jpg", Format::Jpeg, {577, 30}},
    {"yardage.jpg", Format::Jpeg, {180, 38}},
    {"swipe.jpg", Format::Jpeg, {198, 30}},
    {"flag.jpg", Format::Jpeg, {180, 38}},
    {"logo.jpg", Format::Jpeg, {112, 75}},
    {"logo_mask.jpg", Format::Jpeg, {112, 75}},
};

TEST(ArtFiles, EveryFileLoadsInTheFormatItsNameGivesAtItsCanvasSize) {
  for (const ArtFile& file : artFiles) {
    SCOPED_TRACE(file.name);
    const QImage picture = art(file.name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(formatInFile(file.name), file.format);
    EXPECT_EQ(picture.size(), file.size);
  }
}

TEST(ArtFiles, EachCuttingMaskIsOpaqueInsideAndTransparentAtTheCorners) {
  const struct {
    const char* picture;
    const char* mask;
    QPoint inside;
  } cuts[] = {
      {"lt.jpg", "mask_lt.jpg", {300, 50}},
      {"commercial.jpg", "mask_commercial.jpg", {236, 70}},
      {"logo.jpg", "logo_mask.jpg", {56, 37}},
  };
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.mask);
    const QImage mask = art(cut.mask);
    EXPECT_EQ(mask.size(), art(cut.picture).size());
    EXPECT_LE(qGray(mask.pixel(cut.inside)), 5);
    // JPEG rings by a level or two in the blocks that hold an edge.
    for (const QPoint corner : {QPoint(0, 0), QPoint(mask.width() - 1, mask.height() - 1)})
      EXPECT_GE(qGray(mask.pixel(corner)), 250) << corner.x() << "," << corner.y();
  }
}

int countShades(const QImage& mask, int low, int high) {
  int count = 0;
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) count += qGray(mask.pixel(x, y)) >= low && qGray(mask.pixel(x, y)) <= high;
  return count;
}

TEST(ArtFiles, TeamMasksShowTheColourBehindTheNameAndLeaveTheFiguresBesideIt) {
  // Points in tile coordinates: the middle of the name label, and where the next figure's box begins.
  const struct {
    const char* mask;
    QPoint name;
    QPoint beside;
  } bands[] = {
      {"mask_scorebar_team.jpg", {58, 16}, {130, 16}},    {"mask_FS_team.jpg", {220, 36}, {510, 36}},
      {"mask_commercial_team.jpg", {170, 17}, {370, 17}}, {"mask_lt_top.png", {200, 17}, {458, 17}},
      {"mask_lt_bot.jpg", {200, 17}, {463, 17}},
  };
  for (const auto& band : bands) {
    SCOPED_TRACE(band.mask);
    const QImage mask = art(band.mask);
    EXPECT_GT(countShades(mask, 0, 15), mask.width() * mask.height() / 2);
    EXPECT_GT(countShades(mask, 240, 255), 0);
    EXPECT_LT(qGray(mask.pixel(band.name)), 8);
    EXPECT_GT(qGray(mask.pixel(band.beside)), 247);
  }
}

TEST(ArtFiles, BlackFiguresSitOnLightBoxesAndWhiteTextsOnDarkOnes) {
  enum Ground { Light, Dark };
  // Points are the middles of label boxes of the on-air layout, in each picture's own coordinates.
  const struct {
    const char* file;
    QPoint at;
    Ground ground;
  } spots[] = {
      {"scorebar.jpg", {281, 20}, Light},      // away score
      {"scorebar.jpg", {478, 20}, Light},      // home score
      {"scorebar.jpg", {566, 20}, Dark},       // clock
      {"scorebar.jpg", {663, 20}, Light},      // period
      {"scorebar_half.jpg", {604, 20}, Dark},  // break text over clock and period
      {"scorebar_half.jpg", {663, 20}, Dark},
      {"FS.jpg", {392, 178}, Dark},           // network
      {"FS.jpg", {638, 234}, Light},          // away score
      {"FS.jpg", {638, 313}, Light},          // home score
      {"FS.jpg", {393, 377}, Dark},           // venue
      {"FS.jpg", {468, 440}, Dark},           // clock
      {"FS.jpg", {642, 440}, Light},          // period
      {"commercial.jpg", {237, 40}, Dark},    // network
      {"commercial.jpg", {419, 67}, Light},   // away score
      {"commercial.jpg", {419, 101}, Light},  // home score
      {"commercial.jpg", {319, 137}, Dark},   // clock
      {"commercial.jpg", {419, 137}, Light},  // period
      {"lt.jpg", {48, 19}, Light},            // number
      {"lt.jpg", {562, 19}, Light},           // team
      {"lt.jpg", {300, 48}, Dark},            // statistic headings
      {"infobar.jpg", {288, 14}, Dark},
      {"yardage.jpg", {90, 17}, Dark},
      {"flag.jpg", {90, 17}, Light},
  };
  for (const auto& spot : spots) {
    SCOPED_TRACE(QString("%1 at %2,%3").arg(spot.file).arg(spot.at.x()).arg(spot.at.y()).toStdString());
    const int luma = qGray(art(spot.file).pixel(spot.at));
    if (spot.ground == Light)
      EXPECT_GT(luma, 150);
    else
      EXPECT_LT(luma, 90);
  }
}

TEST(ArtFiles, SportBallsStandOnPureWhiteWithoutAPaleFringe) {
  for (const char* name : {"basketball.gif", "football.gif"}) {
    SCOPED_TRACE(name);
    const QImage ball = art(name);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(ball.pixel(0, 0) | 0xff000000, white);
    EXPECT_EQ(ball.pixel(58, 61) | 0xff000000, white);
    EXPECT_NE(ball.pixel(29, 31) | 0xff000000, white);
    int whites = 0;
    for (int y = 0; y < ball.height(); ++y)
      for (int x = 0; x < ball.width(); ++x) {
        const QRgb pixel = ball.pixel(x, y) | 0xff000000;
        whites += pixel == white;
        const bool pale = qRed(pixel) >= 245 && qGreen(pixel) >= 245 && qBlue(pixel) >= 245;
        EXPECT_FALSE(pale && pixel != white) << x << "," << y;
      }
    EXPECT_GT(whites, 200);
    EXPECT_LT(whites, ball.width() * ball.height() * 2 / 3);
  }
}

}  // namespace
