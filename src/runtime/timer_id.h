#pragma once
#include <cstdint>

namespace rt {

// Handle of a delay, an interval or a tween; 0 is never a live handle.
using TimerId = std::uint64_t;

}  // namespace rt
