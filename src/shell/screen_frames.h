#pragma once
// Frames of the root's screen clips that the adverts jump to as well as
// the screens' own classes.

namespace game {

// The level-complete holder `nMc`: the sequence is over, on to the score.
inline constexpr int kLevelCompleteEndFrame = 3;
// The exit relay `Exitbgshow`: shown here, it opens the exit dialog.
inline constexpr int kExitRelayOpenFrame = 2;

}  // namespace game
