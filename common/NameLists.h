#pragma once
// Lists filled with the names a select returns.
#include <QString>
#include <QVariantList>
#include <initializer_list>

namespace fw {
class RowList;
}

namespace common {

class DbAction;

// Adds the first column of every row to the lists; false when the database reported
// an error (its message has been shown).
bool AddNameRows(DbAction& action, const QString& sql, std::initializer_list<fw::RowList*> lists,
                 const QVariantList& params = {});

}  // namespace common
