#pragma once
// The house rules for close-ups: every close-up of a room view (a hotspot
// `m<N>` of a view, on its frames after the first) has a title band with,
// on each of the band's frames, its title in it and the hint button at the
// top right corner, placed by the close-up itself or by what it shows (a
// nested view, a puzzle). A part of the close-up that shows a title of its
// own (a zoomed lock) lays a band over the close-up's title first, so the
// two never overlap.

#include <vector>

#include "runtime/art_house_rules.h"
#include "runtime/art_model.h"

namespace rt {

constexpr const char* kRoomViewName = "dor";       // a room view, as its holder or a close-up places it
constexpr const char* kHintButtonName = "hint_btn";
constexpr float kHintButtonX = 782, kHintButtonY = 20;  // in the close-up's coordinates

std::vector<HouseRuleFault> closeUpFaults(const ArtLibrary& library);

}  // namespace rt
