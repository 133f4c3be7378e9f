// Files from other programs: UTF-16 or UTF-32 by their byte-order mark, UTF-8 when they
// are valid UTF-8, else Windows-1252.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QFile>

#include "framework/TextFiles.h"

namespace {

TEST(TextFiles, DecodesByTheMarkOrAsUtf8OrElseWindows1252) {
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"plain", "plain"},
      {"Zo\xc3\xab", "Zo\u00eb"},                                        // UTF-8
      {"\xef\xbb\xbfZo\xc3\xab", "Zo\u00eb"},                            // its byte-order mark dropped
      {"Zo\xeb", "Zo\u00eb"},                                            // Windows-1252
      {"\x93Quoted\x94 \x80 \x81", "\u201cQuoted\u201d \u20ac \u0081"},  // its own characters, unused codes kept
      {QByteArray("\xff\xfeZ\0o\0\xeb\0,\0\r\0\n\0", 14), "Zo\u00eb,\r\n"},        // UTF-16, little end first
      {QByteArray("\xfe\xff\0Z\0o\0\xeb", 8), "Zo\u00eb"},                          // UTF-16, big end first
      {QByteArray("\xff\xfe\0\0Z\0\0\0", 8), "Z"},                                  // UTF-32
  };
  for (const auto& c : cases) EXPECT_EQ(fw::DecodeTextAnyEncoding(c.bytes), c.text) << c.bytes.toHex().constData();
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
