#pragma once

#include <QString>

namespace fw {

// The folder the program runs from; the database file and the resources live there.
QString ProgramFolder();

// Points the program folder elsewhere (tests use a temporary folder); an empty path
// goes back to the executable's folder.
void SetProgramFolder(const QString& folder);

// ProgramFolder() + "/resources", or an empty string when that folder does not exist.
QString ResourcesFolder();

// A file by bare name in the program folder.
QString ProgramFile(const QString& name);

}  // namespace fw
