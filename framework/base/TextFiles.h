#pragma once

#include <QByteArray>
#include <QString>

namespace fw {

// Text decoded from the bytes of a file of unknown origin.
struct DecodedText {
  QString text;
  QString problem;  // why the bytes are not text in a character set read here; empty when they are
};

// UTF-16 or UTF-32 when a byte-order mark says so. Without a mark, zero bytes tell
// UTF-16 or UTF-32 (text in UTF-8 or Windows-1252 has none): the file is read so when
// its characters then make sense, and refused otherwise. Any other file is read line
// by line: a line in UTF-8 when its bytes are valid UTF-8, else in Windows-1252, the
// character set older spreadsheet programs write, so a file pasted together from both
// reads as each part was written. A byte-order mark is dropped, also at a line's start.
DecodedText DecodeTextAnyEncoding(const QByteArray& bytes);

// A whole file, decoded as above.
struct FileText {
  QString readError;  // why the file could not be read, in the system's words; empty when it was read
  DecodedText decoded;
};
FileText ReadTextFileAnyEncoding(const QString& path);

}  // namespace fw
