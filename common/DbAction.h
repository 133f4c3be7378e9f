#pragma once

#include "framework/Database.h"

#include <memory>

namespace common {

// The database connection of one action: opens "Tallovar.rsd" in the program folder
// and drops it when the action ends. A failed connection is reported once and the
// action goes on; its statements then fail. Values are bound as given: callers
// caret-escape text values first.
class DbAction {
 public:
  DbAction();
  DbAction(const DbAction&) = delete;
  DbAction& operator=(const DbAction&) = delete;

  fw::Database& db();

  // False, after showing the database's message, when the last statement failed.
  bool Check();

  std::unique_ptr<fw::RecordSet> Select(const QString& sql, const QVariantList& params = {});
  bool Execute(const QString& sql, const QVariantList& params = {});

 private:
  std::unique_ptr<fw::Database> database_;
};

}  // namespace common
