#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace fw {

// Text from a file of unknown origin: UTF-16 or UTF-32 when a byte-order mark says so,
// UTF-8 when the bytes are valid UTF-8, else Windows-1252, the character set older
// spreadsheet programs write. A byte-order mark is dropped.
QString DecodeTextAnyEncoding(const QByteArray& bytes);

// The whole file decoded as above; nullopt when it cannot be read.
std::optional<QString> ReadTextFileAnyEncoding(const QString& path);

}  // namespace fw
