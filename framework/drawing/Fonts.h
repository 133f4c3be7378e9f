#pragma once

#include <QFont>
#include <QString>

namespace fw {

// The family a font name is drawn with: "System" (or no name) is the application's default
// family; the on-air face "Bank Gothic" falls back to the free "Play" (drawn wide) and then to
// the default sans family when it is not installed; any other name is passed through.
QString ResolveFamily(const QString& family);

// A font of the given pixel size; a size of 0 or less means the default size of 12 px, and any
// positive size is honoured down to 1 px so that text fitting can go as small as it must.
// Where a substitute stands in for the on-air face, which has capitals only, lower-case
// letters are drawn as small capitals.
QFont MakeFont(const QString& family, double pixelSize, bool bold = false, bool italic = false, bool underline = false);

}  // namespace fw
