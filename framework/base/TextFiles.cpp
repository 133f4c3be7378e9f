#include "framework/base/TextFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>
#include <utility>

namespace fw {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; its five unused codes keep their value.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar* DecodeWindows1252(QChar* out, QByteArrayView bytes) {
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    *out++ = (code >= 0x80 && code < 0xA0) ? QChar(kWindows1252High[code - 0x80]) : QChar(code);
  }
  return out;
}

bool IsLineEnd(char byte) { return byte == '\n' || byte == '\r'; }

// The line of the byte at `offset`, counting from 1: CR, LF and CR LF each end a line.
int LineOf(const QByteArray& bytes, qsizetype offset) {
  int line = 1;
  for (qsizetype i = 0; i < offset; ++i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && bytes[i + 1] != '\n')) ++line;
  return line;
}

// Each line in UTF-8 when its bytes are valid UTF-8, else in Windows-1252. Line ends
// are ASCII in both, so a line's bytes never start or end inside a character.
QString DecodeLines(const QByteArray& bytes) {
  QString text(bytes.size() + 1, Qt::Uninitialized);  // neither gives more characters than bytes
  QChar* out = text.data();
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  for (qsizetype start = 0; start < bytes.size();) {
    qsizetype end = start;
    while (end < bytes.size() && !IsLineEnd(bytes[end])) ++end;
    while (end < bytes.size() && IsLineEnd(bytes[end])) ++end;
    const QByteArrayView line(bytes.constData() + start, end - start);
    utf8.resetState();  // a byte-order mark at the line's start is dropped
    QChar* const lineStart = out;
    out = utf8.appendToBuffer(out, line);
    if (utf8.hasError()) out = DecodeWindows1252(lineStart, line);
    start = end;
  }
  text.truncate(out - text.constData());
  return text;
}

// The bytes in UTF-16 or UTF-32 when they make text so: whole characters, every one
// decoded, none of them the zero, and at least one in eight ASCII. A roster's commas,
// digits and line ends are ASCII; one-byte text read two or four bytes at a time has
// next to none.
std::optional<QString> DecodeWide(const QByteArray& bytes, QStringConverter::Encoding encoding) {
  const bool utf32 = encoding == QStringConverter::Utf32 || encoding == QStringConverter::Utf32LE ||
                     encoding == QStringConverter::Utf32BE;
  if (bytes.size() % (utf32 ? 4 : 2) != 0) return std::nullopt;
  QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);  // drops a byte-order mark
  QString text = decoder.decode(bytes);
  if (decoder.hasError() || !QStringView(text).isValidUtf16() || text.contains(QChar(0))) return std::nullopt;
  qsizetype ascii = 0;
  for (const QChar c : text) ascii += c.unicode() < 0x80;
  if (ascii * 8 < text.size()) return std::nullopt;
  return text;
}

}  // namespace

DecodedText DecodeTextAnyEncoding(const QByteArray& bytes) {
  // A byte-order mark names UTF-16 or UTF-32.
  if (const auto marked = QStringConverter::encodingForData(bytes); marked && *marked != QStringConverter::Utf8) {
    if (auto text = DecodeWide(bytes, *marked)) return {std::move(*text), {}};
    return {{},
            QString("The file is marked as %1 but does not read as such: it may be damaged.")
                .arg(QStringConverter::nameForEncoding(*marked))};
  }
  const qsizetype zero = bytes.indexOf('\0');
  if (zero < 0) return {DecodeLines(bytes), {}};
  using E = QStringConverter::Encoding;
  for (const E unmarked : {E::Utf32LE, E::Utf32BE, E::Utf16LE, E::Utf16BE})
    if (auto text = DecodeWide(bytes, unmarked)) return {std::move(*text), {}};
  return {{},
          QString("Line %1 holds a zero byte, which text in UTF-8 or Windows-1252 never does, and the file does "
                  "not read as UTF-16 or UTF-32 either.")
              .arg(LineOf(bytes, zero))};
}

FileText ReadTextFileAnyEncoding(const QString& path) {
  FileText result;
  const QFileInfo info(path);
  // Reading a device or a pipe may never end.
  if (info.exists() && !info.isFile() && !info.isDir()) {
    result.readError = QStringLiteral("it is a device or a pipe, not a file");
    return result;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.readError = file.errorString();
    return result;
  }
  const QByteArray bytes = file.readAll();
  // Some files open and then cannot be read, such as the memory of a process.
  if (file.error() != QFileDevice::NoError) {
    result.readError = file.errorString();
    return result;
  }
  result.decoded = DecodeTextAnyEncoding(bytes);
  return result;
}

}  // namespace fw
