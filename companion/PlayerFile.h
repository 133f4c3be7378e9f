#pragma once
// A roster file: one player a record, the fields in list order (first name, last
// name, number, team, position, height, weight, year, city, state, school, starter,
// then the season figures). A first line that reads like a header is passed over.
#include <QString>
#include <QStringList>
#include <vector>

#include "framework/TextFiles.h"

namespace rostavel {

struct PlayerFile {
  std::vector<QStringList> players;  // as queued (QueuedPlayer)
  QString problem;                   // why the file cannot be imported; empty when it can
};

// Reads the whole text before anything is shown, so a bad line leaves the queue alone.
PlayerFile ReadPlayerFile(const QString& text);
// The text of a file; bytes that are no text read here are the file's problem.
PlayerFile ReadPlayerFile(const fw::DecodedText& decoded);

}  // namespace rostavel
