/*
 * Lets another process hold the database's exclusive lock: the constructor forks a child that
 * opens the file with SQLite, begins an exclusive transaction and reports one byte through the
 * ready pipe. The child then waits on the release pipe until Release closes the parent's end,
 * rolls back and exits, and Release reaps it.
 */
#include "tests/support/FileHolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

FileHolder::FileHolder(const QString& file) {
  int ready[2];
  int release[2];
  if (pipe(ready) != 0 || pipe(release) != 0) {
    ADD_FAILURE() << "no pipe for the holder";
    return;
  }
  const QByteArray path = file.toUtf8();
  pid_ = fork();
  if (pid_ == 0) {
    // Only the C library and SQLite here: the process forked from a threaded one.
    close(ready[0]);
    close(release[1]);
    sqlite3* db = nullptr;
    const bool held = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                      sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    const char told = held ? '1' : '0';
    if (write(ready[1], &told, 1) != 1) _exit(3);
    char ignored;
    // read returns 0 only once every write end is closed; the child closed its own copy above, so
    // the wait ends when the parent closes its end or exits.
    while (read(release[0], &ignored, 1) > 0) {
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    _exit(held ? 0 : 1);
  }
  close(ready[1]);
  close(release[0]);
  release_ = release[1];
  char told = '0';
  // A child that dies before writing leaves no open write end, so this read returns 0 instead of
  // blocking.
  const bool answered = read(ready[0], &told, 1) == 1;
  close(ready[0]);
  if (!answered || told != '1') ADD_FAILURE() << "the other process could not hold " << path.constData();
}

void FileHolder::Release() {
  if (release_ < 0) return;
  close(release_);
  release_ = -1;
  int status = 0;
  // Reaping the child means the lock is gone once Release returns.
  waitpid(pid_, &status, 0);
}
