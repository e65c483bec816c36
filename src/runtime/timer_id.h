#pragma once
#include <cstdint>

namespace rt {

// Handle of a delay or an interval; 0 is never a live handle.
using TimerId = std::uint64_t;
// Handle of a tween; 0 is never a live handle.
using TweenId = std::uint64_t;

}  // namespace rt
