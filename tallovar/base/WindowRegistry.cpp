#include "tallovar/base/WindowRegistry.h"

#include <map>
#include <utility>

#include "framework/Window.h"

namespace registry {
namespace {

using Key = std::pair<Role, QString>;  // the sport in lower case

std::map<Key, fw::WeakWindow>& Enrolled() {
  static std::map<Key, fw::WeakWindow> windows;
  return windows;
}

}  // namespace

void Enrol(Role role, const QString& sport, fw::Window& window) { Enrolled()[{role, sport.toLower()}] = &window; }

fw::Window* IfOpen(Role role, const QString& sport) {
  const auto found = Enrolled().find({role, sport.toLower()});
  return found == Enrolled().end() ? nullptr : found->second.get();
}

}  // namespace registry
