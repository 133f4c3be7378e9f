#pragma once
// What can be wrong with the database file when a program starts or while it runs,
// made real on a test's program folder: missing, empty, not a database, another
// program's database, a folder in its place, a file this user may not read, a table
// missing, read-only (the file, or its folder, where a change is first written), locked
// by another program, deleted while running. Each fault
// is in force for its check and undone after it; the file's bytes before and after
// tell whether the program damaged it.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class ProgramFolder;
class ScriptedDialogs;

namespace filefault {

enum class Fault {
  Missing,
  Empty,
  NotADatabase,
  AnotherProgramsDatabase,
  Folder,
  Unreadable,
  TableMissing,
  ReadOnly,
  ReadOnlyFolder,
  Locked,
  DeletedWhileRunning
};

struct Case {
  Fault fault;
  const char* name;
  // When the file changes: before the windows of the action open, or once they are
  // open (the program already running on a sound file).
  bool whileRunning;
};
std::span<const Case> Cases();
// The faults that keep the file from being opened as a program starts.
std::vector<Case> UnopenableAtStart();

// What the operator must read, after "The Database is Not Connected: ", for a fault
// that keeps the file from being opened: the reason, naming the file. Empty for the
// faults that leave it open to the programs.
QString WhyNotOpened(const ProgramFolder& folder, Fault fault);

// A fault made real on the folder's database file while it lives; its end puts the
// file back as it was. A read-only file or folder, and a file that may not be read,
// are met as another user (root reads and writes any file).
class InForce {
 public:
  // `table` is the table a TableMissing fault drops.
  InForce(const ProgramFolder& folder, Fault fault, const QString& table = "Teams");
  ~InForce();
  InForce(const InForce&) = delete;
  InForce& operator=(const InForce&) = delete;
  // Whether the file still holds the bytes the fault left (none: no file).
  bool Untouched() const;

 private:
  struct Lock;
  const ProgramFolder& folder_;
  Fault fault_;
  QByteArray sound_, faulty_;
  std::unique_ptr<Lock> lock_;
  unsigned previousUser_ = 0;
};

struct Action {
  const char* name;
  bool writes;  // reading a read-only file is no fault to tell
  // Opens what the action needs; runs on the faulty file, or on the sound one for a
  // fault that comes while the program runs. It may queue dialog answers.
  std::function<void(ScriptedDialogs&)> prepare;
  std::function<void()> act;
  const char* table = "Teams";  // the one a missing table is
};

// The action under the fault: it is told ("The Database is Not Connected", the busy
// message, that another program held the file, or the database's reason; no failure
// report; a file that cannot be opened is told with why, naming it, once in the
// action), the file keeps the bytes the fault left, and once the fault is gone the same
// action runs without a word.
void Check(const ProgramFolder& folder, ScriptedDialogs& dialogs, const Case& fault, const Action& action);

}  // namespace filefault
