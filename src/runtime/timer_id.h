#pragma once
// Handles of timers and of tweens: two types, so that a tween's handle
// cannot cancel a timer nor the other way round. The empty handle (0) is
// never live.

#include <compare>
#include <cstdint>
#include <functional>

namespace rt {

template <class Kind>
class Handle {
public:
    constexpr Handle() = default;
    constexpr explicit Handle(std::uint64_t value) : value_(value) {}
    constexpr std::uint64_t value() const { return value_; }
    constexpr explicit operator bool() const { return value_ != 0; }
    friend constexpr auto operator<=>(Handle, Handle) = default;

private:
    std::uint64_t value_ = 0;
};

using TimerId = Handle<struct TimerKind>;
using TweenId = Handle<struct TweenKind>;

}  // namespace rt

template <class Kind>
struct std::hash<rt::Handle<Kind>> {
    std::size_t operator()(rt::Handle<Kind> h) const noexcept { return std::hash<std::uint64_t>{}(h.value()); }
};
