#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace platform::detail {

// Handles handed out by the service stand-ins are serial numbers in pointer form, never
// reused within a run: a stale handle cannot reach a newer object, nothing behind a
// handle is ever dereferenced, and a handle survives a round trip through 32 bits.
using Serial = uintptr_t;

template <typename Handle>
Handle handleFor(Serial serial) {
  return reinterpret_cast<Handle>(serial);
}

template <typename Handle>
Serial serialOf(Handle handle) {
  return reinterpret_cast<Serial>(handle);
}

// A failure a test asked for comes out once, at the next installation.
template <typename Status>
std::optional<Status> takeInjectedFailure(std::optional<Status>& injected) {
  return std::exchange(injected, std::nullopt);
}

}  // namespace platform::detail
