#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace fw {

// Text from a file of unknown origin: UTF-8 when the bytes are valid UTF-8 (a leading
// byte-order mark dropped), else Windows-1252, the character set older spreadsheet
// programs write.
QString DecodeUtf8OrWindows1252(const QByteArray& bytes);

// The whole file decoded as above; nullopt when it cannot be read.
std::optional<QString> ReadTextFileAnyEncoding(const QString& path);

}  // namespace fw
