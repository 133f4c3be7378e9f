#pragma once
// How a run changed the database it began with: the number of transactions that
// changed the file (its own change counter, which every writer moves on), and the
// rows of each table added, changed or removed since.
#include <QByteArray>
#include <QString>

namespace randomop {

class StoredChanges {
 public:
  // Keeps the file as it is now.
  explicit StoredChanges(QString database);
  // One line: the transactions and the rows of each table that changed since.
  QString Since() const;

 private:
  QString database_;
  QByteArray atStart_;
};

}  // namespace randomop
