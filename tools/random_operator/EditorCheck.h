#pragma once
// At the end of a run, once every click has been stored and answered: does each of
// Tallovar's open editors show what is stored? A statistics editor's figures are its
// player's stored ones; Set Favorites lists the stored teams, networks and sponsors.
// An editor whose player or list the other program changed meanwhile cannot be held
// to it, and is only noted. A run that left no editor open is checked all the same: a
// statistics editor is opened as the operator opens one.
#include <QStringList>

namespace randomop {

struct EditorsChecked {
  QStringList notes;     // each editor checked or left out, and why
  QStringList failures;  // each that does not show what is stored
};

EditorsChecked CheckTallovarEditors();

}  // namespace randomop
