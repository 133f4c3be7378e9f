#include "tests/support/FileFaults.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "common/DbAction.h"
#include "framework/windows/Window.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Ui.h"

namespace filefault {
namespace {

const Case kCases[] = {
    {Fault::Missing, "missing", false},
    {Fault::Empty, "empty", false},
    {Fault::NotADatabase, "not_a_database", false},
    {Fault::AnotherProgramsDatabase, "another_programs_database", false},
    {Fault::Folder, "a_folder", false},
    {Fault::Unreadable, "unreadable", false},
    {Fault::TableMissing, "a_table_missing", false},
    {Fault::ReadOnly, "read_only", false},
    {Fault::ReadOnlyFolder, "in_a_read_only_folder", false},
    {Fault::Locked, "locked_by_another_program", true},
    {Fault::DeletedWhileRunning, "deleted_while_running", true},
};

constexpr uid_t kNobody = 65534;

// The database file's bytes now (empty when there is no file).
QByteArray Bytes(const ProgramFolder& folder) {
  QFile file(folder.databasePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sound database of some other program, with none of this system's tables.
void AnotherProgramsDatabase(const QString& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (sqlite3_exec(db, "CREATE TABLE Recipes (Title TEXT); INSERT INTO Recipes VALUES ('Bread')", nullptr, nullptr,
                   nullptr) != SQLITE_OK)
    ADD_FAILURE() << "cannot make another program's database: " << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The program acts as another user while the fault holds, and as root again after.
void ActAsAnotherUser(unsigned& previousUser) {
  previousUser = geteuid();
  if (previousUser == 0 && seteuid(kNobody) != 0) ADD_FAILURE() << "cannot act as another user";
}
void ActAsRootAgain(unsigned previousUser) {
  if (previousUser == 0 && seteuid(0) != 0) ADD_FAILURE() << "cannot act as root again";
}

}  // namespace

// A file that is not this system's database is told as wrong itself, by its name,
// never as a table it lacks.
QString WhyNotOpened(const ProgramFolder& folder, Fault fault) {
  const QString name = '"' + folder.databasePath() + '"';
  switch (fault) {
    case Fault::Missing:
    case Fault::DeletedWhileRunning:
      return folder.databaseMissing();
    case Fault::Empty:
      return "the file " + name + " is empty";
    case Fault::NotADatabase:
    case Fault::AnotherProgramsDatabase:
      return "the file " + name + " is not this program's database";
    case Fault::Folder:
      return name + " is a folder, not a database file";
    case Fault::Unreadable:
      return "the file " + name + " may not be read by this user";
    default:
      return {};
  }
}

// Another program's connection in the middle of writing: it holds the file's
// exclusive lock, so every reader and writer waits and then fails as busy.
struct InForce::Lock {
  explicit Lock(const QString& path) {
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
      ADD_FAILURE() << "cannot lock the database: " << sqlite3_errmsg(db);
  }
  ~Lock() {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  sqlite3* db = nullptr;
};

InForce::InForce(const ProgramFolder& folder, Fault fault, const QString& table)
    : folder_(folder), fault_(fault), sound_(Bytes(folder)) {
  const QString path = folder.databasePath();
  switch (fault) {
    case Fault::Missing:
    case Fault::DeletedWhileRunning:
      folder.removeDatabase();
      break;
    case Fault::Empty:
      folder.restore({});
      break;
    case Fault::NotADatabase:
      folder.restore(QByteArray("Roster notes\r\nnot a database, just text\r\n").repeated(40));
      break;
    case Fault::AnotherProgramsDatabase:
      folder.removeDatabase();
      AnotherProgramsDatabase(path);
      break;
    case Fault::Folder:
      folder.removeDatabase();
      if (!QDir().mkdir(path)) ADD_FAILURE() << "cannot make a folder in the database's place";
      break;
    case Fault::Unreadable:
      chmod(folder.path().toUtf8().constData(), 0755);
      chmod(path.toUtf8().constData(), 0);
      break;
    case Fault::TableMissing:
      folder.exec("DROP TABLE " + table);
      break;
    case Fault::ReadOnly:
    case Fault::ReadOnlyFolder:
      chmod(folder.path().toUtf8().constData(), fault == Fault::ReadOnly ? 0755 : 0555);
      chmod(path.toUtf8().constData(), fault == Fault::ReadOnly ? 0444 : 0666);
      break;
    case Fault::Locked:
      lock_ = std::make_unique<Lock>(path);
      break;
  }
  faulty_ = Bytes(folder);
  // Root reads and writes any file: the program runs as another user while these hold.
  if (fault == Fault::ReadOnly || fault == Fault::ReadOnlyFolder || fault == Fault::Unreadable)
    ActAsAnotherUser(previousUser_);
}

InForce::~InForce() {
  lock_.reset();
  if (fault_ == Fault::ReadOnly || fault_ == Fault::ReadOnlyFolder || fault_ == Fault::Unreadable) {
    ActAsRootAgain(previousUser_);
    chmod(folder_.path().toUtf8().constData(), 0755);
    chmod(folder_.databasePath().toUtf8().constData(), 0644);
  }
  if (fault_ == Fault::Folder) QDir().rmdir(folder_.databasePath());
  folder_.restore(sound_);
}

bool InForce::Untouched() const {
  if (fault_ != Fault::Unreadable) return Bytes(folder_) == faulty_;
  // Read as root: the program's user may not.
  ActAsRootAgain(previousUser_);
  const bool untouched = Bytes(folder_) == faulty_;
  unsigned root = 0;
  ActAsAnotherUser(root);
  return untouched;
}

std::span<const Case> Cases() { return kCases; }

std::vector<Case> UnopenableAtStart() {
  std::vector<Case> cases;
  for (const Case& c : kCases) {
    switch (c.fault) {
      case Fault::Missing:
      case Fault::Empty:
      case Fault::NotADatabase:
      case Fault::AnotherProgramsDatabase:
      case Fault::Folder:
      case Fault::Unreadable:
        cases.push_back(c);
        break;
      default:
        break;
    }
  }
  return cases;
}

void Check(const ProgramFolder& folder, ScriptedDialogs& dialogs, const Case& fault, const Action& action) {
  SCOPED_TRACE(std::string(action.name) + ", the file " + fault.name);
  const QByteArray sound = Bytes(folder);
  ui::CloseAllWindows();
  dialogs.clear();
  {
    std::unique_ptr<InForce> inForce;
    if (!fault.whileRunning) inForce = std::make_unique<InForce>(folder, fault.fault, action.table);
    action.prepare(dialogs);
    if (fault.whileRunning) {
      dialogs.clear();  // what the sound file gave
      inForce = std::make_unique<InForce>(folder, fault.fault, action.table);
    }
    const qsizetype toldBefore = dialogs.messages().size();
    action.act();
    ui::AwaitDatabase();
    ui::Settle();
    // A window that tries again while another program holds the file tells it at its last try.
    if (fault.fault == Fault::Locked) ui::Await([&dialogs] { return !dialogs.messages().isEmpty(); });
    const QStringList told = dialogs.messages();
    for (const QString& message : told) {
      EXPECT_FALSE(message.startsWith("An unexpected problem")) << message.toStdString();
      EXPECT_FALSE(message.trimmed().isEmpty());
    }
    if ((fault.fault != Fault::ReadOnly && fault.fault != Fault::ReadOnlyFolder) || action.writes) {
      EXPECT_FALSE(told.isEmpty()) << "the fault was not told";
    }
    if (fault.fault == Fault::Locked) {
      // Busy, or, of clicks that waited for their turn, held by another program.
      for (const QString& message : told)
        EXPECT_TRUE(message == common::DatabaseBusyMessage ||
                    message.contains("\nAnother program held the database file"))
            << message.toStdString();
    }
    if (const QString why = WhyNotOpened(folder, fault.fault); !why.isEmpty()) {
      EXPECT_TRUE(told.join("\n").contains(why))
          << "not told: " << why.toStdString() << "\ntold: " << told.join(" | ").toStdString();
      EXPECT_FALSE(told.join("\n").contains("no such table")) << told.join(" | ").toStdString();
      // One cause, told once in the action, with the words that say what it means.
      const QString byTheAction = told.mid(toldBefore).join("\n");
      EXPECT_LE(byTheAction.count(why), 1) << byTheAction.toStdString();
      EXPECT_LE(byTheAction.count("The Database is Not Connected"), 1) << byTheAction.toStdString();
      EXPECT_EQ(byTheAction.count(why), byTheAction.count("The Database is Not Connected: " + why))
          << byTheAction.toStdString();
    }
    if ((fault.fault == Fault::Missing || fault.fault == Fault::DeletedWhileRunning) && !told.isEmpty()) {
      EXPECT_TRUE(told.first().startsWith("The Database is Not Connected")) << told.first().toStdString();
    }
    EXPECT_GT(fw::WindowCount(), 0) << "no window is left to go on with";
    EXPECT_TRUE(inForce->Untouched()) << "the program changed the faulty file";
  }
  // The fault mended: the program goes on as on any day.
  ui::CloseAllWindows();
  dialogs.clear();
  action.prepare(dialogs);
  action.act();
  ui::Settle();
  EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().join(" | ").toStdString();
  ui::CloseAllWindows();
  dialogs.clear();
  folder.restore(sound);
}

}  // namespace filefault
