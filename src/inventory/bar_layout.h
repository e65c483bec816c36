#pragma once
// Where things of the inventory bar stand, in the coordinates of the bar's
// `content` (parking places, pages) or of the root (the flight).

namespace game::bar {

// An item clip that is not held waits here, outside the visible bar.
inline constexpr float kRemovedX = 1500;
inline constexpr float kRemovedY = 1000;
// A picked item waits at this x until its flight lands.
inline constexpr float kInFlightX = -100;
// The flight clip rests here between flights.
inline constexpr float kFlightParkX = -500;
inline constexpr double kFlightSeconds = 0.4;
inline constexpr double kScrollBackSeconds = 0.1;
// The list `content` shows one page of slots at a time: at y 0 the first,
// at kLastPageY the last.
inline constexpr float kPage = 390;
inline constexpr float kLastPageY = -1560;
inline constexpr double kPageSeconds = 0.5;

}  // namespace game::bar
