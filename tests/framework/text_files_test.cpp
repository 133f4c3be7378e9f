// Files from other programs: UTF-8 when they are valid UTF-8, else Windows-1252.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QFile>

#include "framework/TextFiles.h"

namespace {

TEST(TextFiles, DecodesUtf8OrElseWindows1252) {
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"plain", "plain"},
      {"Zo\xc3\xab", "Zo\u00eb"},                                        // UTF-8
      {"\xef\xbb\xbfZo\xc3\xab", "Zo\u00eb"},                            // its byte-order mark dropped
      {"Zo\xeb", "Zo\u00eb"},                                            // Windows-1252
      {"\x93Quoted\x94 \x80 \x81", "\u201cQuoted\u201d \u20ac \u0081"},  // its own characters, unused codes kept
  };
  for (const auto& c : cases) EXPECT_EQ(fw::DecodeUtf8OrWindows1252(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST(TextFiles, ReadsAWholeFileOrSaysItCannot) {
  QTemporaryDir dir;
  const QString path = dir.filePath("roster.csv");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("a,b\r\nZo\xeb,c");
  file.close();
  EXPECT_EQ(fw::ReadTextFileAnyEncoding(path), QString("a,b\r\nZo\u00eb,c"));
  EXPECT_FALSE(fw::ReadTextFileAnyEncoding(dir.filePath("missing.csv")));
}

}  // namespace
