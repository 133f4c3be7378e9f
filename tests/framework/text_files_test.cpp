// Files from other programs: UTF-16 or UTF-32 by their byte-order mark or by their zero
// bytes, else each line in UTF-8 when it is valid UTF-8, else in Windows-1252.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "framework/base/TextFiles.h"

namespace {

template <size_t N>
QByteArray Bytes(const char (&literal)[N]) {
  return QByteArray(literal, N - 1);  // zero bytes and all
}

TEST(TextFiles, DecodesByTheMarkByTheZeroBytesOrLineByLine) {
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"plain", "plain"},
      {"Zo\xc3\xab", "Zo\u00eb"},                                        // UTF-8
      {"\xef\xbb\xbfZo\xc3\xab", "Zo\u00eb"},                            // its byte-order mark dropped
      {"Zo\xeb", "Zo\u00eb"},                                            // Windows-1252
      {"\x93Quoted\x94 \x80 \x81", "\u201cQuoted\u201d \u20ac \u0081"},  // its own characters, unused codes kept
      {"Utf\xc3\xa9\r\nZo\xeb\nS\xc3\xa3o\r\xef\xbb\xbf\xc3\xa9\r\n",   // lines of both, a mark at a line's start
       "Utf\u00e9\r\nZo\u00eb\nS\u00e3o\r\u00e9\r\n"},
      {Bytes("\xff\xfeZ\0o\0\xeb\0,\0\r\0\n\0"), "Zo\u00eb,\r\n"},  // UTF-16, little end first
      {Bytes("\xfe\xff\0Z\0o\0\xeb"), "Zo\u00eb"},                  // UTF-16, big end first
      {Bytes("\xff\xfe\0\0Z\0\0\0"), "Z"},                          // UTF-32
      {Bytes("A\x01u\0k\0,\0\xf3\0\n\0"), "\u0141uk,\u00f3\n"},     // UTF-16 without the mark, little end first
      {Bytes("\x01\x41\0u\0k\0,\0\xf3"), "\u0141uk,\u00f3"},        // big end first
      {Bytes("A\x01\0\0,\0\0\0\xf3\0\0\0"), "\u0141,\u00f3"},       // UTF-32 without the mark
  };
  for (const auto& c : cases) {
    const fw::DecodedText decoded = fw::DecodeTextAnyEncoding(c.bytes);
    EXPECT_EQ(decoded.text, c.text) << c.bytes.toHex().constData();
    EXPECT_EQ(decoded.problem, "") << c.bytes.toHex().constData();
  }
}

// What would give characters that the file does not hold is refused, saying why.
TEST(TextFiles, BytesThatMakeNoTextAreRefusedNamingTheCharacterSet) {
  const QString zero =
      "Line %1 holds a zero byte, which text in UTF-8 or Windows-1252 never does, and the file does not read as "
      "UTF-16 or UTF-32 either.";
  const struct {
    QByteArray bytes;
    QString problem;
  } cases[] = {
      {Bytes("A,B\r\nC\0,D\r\n"), zero.arg(2)},          // a stray zero byte in one-byte text
      {Bytes("A\nB\rC\r\n\0Z\0o\0,"), zero.arg(4)},  // one-byte lines, then UTF-16 cut short
      {Bytes("Z\0\0\xd8,\0"), zero.arg(1)},              // a half of a UTF-16 pair
      {Bytes("\xff\xfeZ\0o"), "The file is marked as UTF-16LE but does not read as such: it may be damaged."},
      {Bytes("\xfe\xff" "A,B,1,T,C\n"), "The file is marked as UTF-16BE but does not read as such: it may be damaged."},
  };
  for (const auto& c : cases) {
    const fw::DecodedText decoded = fw::DecodeTextAnyEncoding(c.bytes);
    EXPECT_EQ(decoded.problem, c.problem) << c.bytes.toHex().constData();
    EXPECT_EQ(decoded.text, "") << c.bytes.toHex().constData();
  }
}

TEST(TextFiles, ReadsAWholeFileOrSaysWhyItCannot) {
  QTemporaryDir dir;
  const QString path = dir.filePath("roster.csv");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("a,b\r\nZo\xeb,c");
  file.close();
  const fw::FileText read = fw::ReadTextFileAnyEncoding(path);
  EXPECT_EQ(read.readError, "");
  EXPECT_EQ(read.decoded.text, QString("a,b\r\nZo\u00eb,c"));
  EXPECT_EQ(fw::ReadTextFileAnyEncoding(dir.filePath("missing.csv")).readError, "No such file or directory");
  EXPECT_EQ(fw::ReadTextFileAnyEncoding("/proc/self/mem").readError, "Input/output error");  // opens, reads nothing
  EXPECT_EQ(fw::ReadTextFileAnyEncoding("/dev/zero").readError, "it is a device or a pipe, not a file");
  EXPECT_EQ(fw::ReadTextFileAnyEncoding(dir.path()).readError, "file to open is a directory");
}

}  // namespace
