/*
 * Keeps one console lookup per sport word, keyed in lower case so that registering and opening
 * ignore letter case. OpenConsole calls the registered lookup and passes on its answer.
 */
#include "onair/ConsoleLookup.h"

#include <map>

namespace onair {
namespace {

std::map<QString, ConsoleLookup>& Lookups() {
  static std::map<QString, ConsoleLookup> lookups;  // by sport word in lower case
  return lookups;
}

}  // namespace

void RegisterConsole(const QString& sport, ConsoleLookup lookup) {
  if (lookup)
    Lookups()[sport.toLower()] = std::move(lookup);
  else
    Lookups().erase(sport.toLower());
}

fw::Window* OpenConsole(const QString& sport) {
  const auto found = Lookups().find(sport.toLower());
  return found == Lookups().end() ? nullptr : found->second();
}

}  // namespace onair
