/*
 * Resolves the program folder from an override that tests may set, else the executable's folder;
 * the resources folder and file paths are built on it.
 */
#include "framework/base/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace fw {
namespace {

// A function-local static, created on first call.
QString& folderOverride() {
  static QString folder;
  return folder;
}

}  // namespace

QString ProgramFolder() {
  const QString& folder = folderOverride();
  return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void SetProgramFolder(const QString& folder) { folderOverride() = folder; }

QString ResourcesFolder() {
  const QString resources = ProgramFolder() + "/resources";
  return QDir(resources).exists() ? resources : QString();
}

QString ProgramFile(const QString& name) { return ProgramFolder() + "/" + name; }

}  // namespace fw
