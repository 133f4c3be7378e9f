#pragma once
// A roster file: one player a record, the fields in list order (first name, last
// name, number, team, position, height, weight, year, city, state, school, starter,
// then the sport's season figures). A first line that reads like a header is passed
// over, unless it names another sport's figures; passed over, it settles the sport, and
// the positions are not looked at. A line of empty fields and fields past the sport's
// last that are all empty, as a spreadsheet writes them, are dropped.
#include <QString>

#include "framework/base/TextFiles.h"
#include "framework/controls/RowTexts.h"

namespace common {
struct Sport;
}

namespace rostavel {

struct PlayerFile {
  fw::RowTexts players;  // each as queued (QueuedPlayer), at most the sport's fields
  QString problem;       // why the file cannot be imported; empty when it can
};

// Reads the whole text before anything is shown, so a bad line leaves the queue alone.
PlayerFile ReadPlayerFile(const QString& text, const common::Sport& sport);
// The text of a file; bytes that are no text read here are the file's problem.
PlayerFile ReadPlayerFile(const fw::DecodedText& decoded, const common::Sport& sport);

}  // namespace rostavel
