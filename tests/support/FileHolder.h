#pragma once
// Another program holding the database file, as a database browser left open
// does: a process of its own takes the file's exclusive lock and keeps it
// until the test lets go.
#include <QString>
#include <sys/types.h>

class FileHolder {
 public:
  // Returns once the lock is held; a lock that cannot be taken fails the test.
  explicit FileHolder(const QString& file);
  ~FileHolder() { Release(); }
  FileHolder(const FileHolder&) = delete;
  FileHolder& operator=(const FileHolder&) = delete;
  // Lets go of the file, and returns once the other process has ended.
  void Release();

 private:
  pid_t pid_ = -1;
  int release_ = -1;  // closing it tells the holder to let go
};
