#include "framework/TextFiles.h"

#include <QFile>
#include <QStringDecoder>

namespace fw {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; its five unused codes keep their value.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeWindows1252(const QByteArray& bytes) {
  QString text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto code = static_cast<unsigned char>(byte);
    text += (code >= 0x80 && code < 0xA0) ? QChar(kWindows1252High[code - 0x80]) : QChar(code);
  }
  return text;
}

}  // namespace

QString DecodeTextAnyEncoding(const QByteArray& bytes) {
  // A byte-order mark names UTF-16 or UTF-32. Stateless: bytes cut short at the end are
  // an error too, not kept for more input.
  if (const auto marked = QStringConverter::encodingForData(bytes); marked && *marked != QStringConverter::Utf8)
    return QStringDecoder(*marked, QStringDecoder::Flag::Stateless).decode(bytes);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(bytes);
  return utf8.hasError() ? DecodeWindows1252(bytes) : text;
}

std::optional<QString> ReadTextFileAnyEncoding(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return DecodeTextAnyEncoding(file.readAll());
}

}  // namespace fw
