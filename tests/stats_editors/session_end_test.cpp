// The end of the operator's session while clicks wait behind another program's hold
// on the file: Tallovar in a process of its own (as its main starts it, counting in
// the basketball editor) is sent SIGTERM, SIGHUP or SIGINT. It ends as Quit does,
// with 0: the clicks are stored once the file is free, or, when it stays held past
// the last wait, written on standard error with the player and what they counted,
// also when nobody reads its standard error any more (the terminal closed).
#include <signal.h>

#include <QFile>

#include "tests/support/FileHolder.h"
#include "tests/support/ProgramFolder.h"
#include "tools/counting/CountingChild.h"

#include <gtest/gtest.h>

namespace {

const QString kProgram = TALLOVAR_PROGRAM_DIR "/counting_operators";

class SessionEnd : public ::testing::Test {
 protected:
  // The program counting on the folder, its editor on his player.
  counting::CountingChild& Start(bool errorReaderCanGo = false) {
    program_ = std::make_unique<counting::CountingChild>(kProgram, folder.path(), errorReaderCanGo);
    EXPECT_EQ(program_->Await("ready"), "Desmond Achterberg 0");
    return *program_;
  }
  QString Assists() const { return folder.value("SELECT s7 FROM Basketball WHERE LastName='Achterberg'"); }

  ProgramFolder folder;

 private:
  std::unique_ptr<counting::CountingChild> program_;
};

TEST_F(SessionEnd, EachSignalStoresTheClicksQueuedBehindAHeldFileAndEndsWithZero) {
  for (const auto& [number, name] : {std::pair{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}}) {
    SCOPED_TRACE(name);
    folder.exec("UPDATE Basketball SET s7=0");
    counting::CountingChild& program = Start();
    {
      FileHolder holder(folder.databasePath());
      program.Send("click 5 0");
      program.Await("clicked");
      program.Signal(number);
    }
    EXPECT_EQ(program.Ended(), 0);
    EXPECT_EQ(Assists(), "5");
    EXPECT_FALSE(program.StandardError().contains("Tallovar: ")) << program.StandardError().toStdString();
    EXPECT_TRUE(program.Told().isEmpty()) << program.Told().join(" | ").toStdString();
  }
}

// Nobody reading it any more, the write on standard error fails, and the program
// still ends with 0 rather than by the signal a write without a reader sends.
TEST_F(SessionEnd, ClicksTheFileStaysHeldForAreWrittenOnStandardErrorWithThePlayer) {
  for (const bool readerGone : {false, true}) {
    SCOPED_TRACE(readerGone ? "nobody reads its standard error any more" : "its standard error read");
    counting::CountingChild& program = Start(readerGone);
    if (readerGone) program.CloseErrorReader();  // before the holder's process, which would keep a copy
    FileHolder holder(folder.databasePath());
    program.Send("click 5 0");
    program.Await("clicked");
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Ended(), 0);  // once its last wait is over
    if (!readerGone) {
      EXPECT_EQ(program.StandardError(),
                "Tallovar: The figures last counted for Desmond Achterberg were not stored: 5 clicks of Assists up.\n"
                "Another program held the database file.\n");
    }
    EXPECT_TRUE(program.Told().isEmpty()) << "a box nobody can answer: " << program.Told().join(" | ").toStdString();
    holder.Release();
    EXPECT_EQ(Assists(), "0");
  }
}

}  // namespace
