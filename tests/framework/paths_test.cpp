/*
 * Checks the program folder: the executable's folder by default, moved by SetProgramFolder, and
 * back to the default when given an empty path.
 */
#include "framework/base/Paths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

TEST(Paths, ProgramFolderDefaultsToTheExecutablesFolderAndCanBeMoved) {
  EXPECT_EQ(fw::ProgramFolder(), QCoreApplication::applicationDirPath());
  QTemporaryDir dir;
  fw::SetProgramFolder(dir.path());
  EXPECT_EQ(fw::ProgramFolder(), dir.path());
  EXPECT_EQ(fw::ProgramFile("Tallovar.rsd"), dir.path() + "/Tallovar.rsd");
  // Empty until the program folder holds a resources subfolder.
  EXPECT_EQ(fw::ResourcesFolder(), "");
  ASSERT_TRUE(QDir(dir.path()).mkdir("resources"));
  EXPECT_EQ(fw::ResourcesFolder(), dir.path() + "/resources");
  fw::SetProgramFolder("");
  EXPECT_EQ(fw::ProgramFolder(), QCoreApplication::applicationDirPath());
}
