/*
 * Keeps two maps keyed by role and lower-cased sport: weak references to enrolled windows, and the
 * makers that create them. Lowering on every call lets "Football" and "football" reach one entry.
 * Reach prefers an open window and falls back to a maker only when none is open.
 */
#include "tallovar/base/WindowRegistry.h"

#include <map>
#include <utility>

#include "framework/windows/Window.h"

namespace registry {
namespace {

using Key = std::pair<Role, QString>;  // the sport in lower case

std::map<Key, fw::WeakWindow>& Enrolled() {
  static std::map<Key, fw::WeakWindow> windows;
  return windows;
}

std::map<Key, Maker>& Makers() {
  static std::map<Key, Maker> makers;
  return makers;
}

}  // namespace

void Enrol(Role role, const QString& sport, fw::Window& window) { Enrolled()[{role, sport.toLower()}] = &window; }

fw::Window* IfOpen(Role role, const QString& sport) {
  const auto found = Enrolled().find({role, sport.toLower()});
  // A closed window's entry stays in the map, but its weak reference reads as none, so the caller
  // gets null.
  return found == Enrolled().end() ? nullptr : found->second.get();
}

void SetMaker(Role role, const QString& sport, Maker maker) { Makers()[{role, sport.toLower()}] = maker; }

fw::Window* Reach(Role role, const QString& sport) {
  if (fw::Window* open = IfOpen(role, sport)) return open;
  const auto found = Makers().find({role, sport.toLower()});
  // A recorded null maker is treated like no maker at all.
  return found == Makers().end() || !found->second ? nullptr : &found->second();
}

}  // namespace registry
