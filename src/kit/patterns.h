#pragma once
// The few clip patterns every interactive clip of the game is built from:
//   A  restore the look from the progress flags, else arm the clip's spot;
//   B  a pick-up spot that puts its item into the inventory bar;
//   C  a use spot that accepts one selected item;
//   D  an animation that locks input while it runs (GameClip::lockSpan);
//   E  an overlay that lets taps through to what lies beneath (a class of its own);
//   F  a spot that answers one click, then disarms itself.
// GameClip offers them as its own moves; the free forms here serve helpers
// that work on a clip they are given.

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/item.h"
#include "runtime/clip.h"
#include "state/my_var.h"

namespace game {

using Flag = bool MyVar::*;

// A frame of a clip, by number, by label, or its last frame.
struct FrameRef {
    FrameRef(int frame) : number(frame) {}
    FrameRef(const char* frameLabel) : label(frameLabel) {}
    static FrameRef last() { return FrameRef(kLast); }
    int resolve(const rt::Clip& clip) const;
    // False for frame 0, "no such frame".
    bool given() const { return number != 0 || !label.empty(); }

    static constexpr int kLast = -1;
    int number = 0;
    std::string label;
};

// One state of a clip: the flag that means it, the frame that shows it.
struct FlagState {
    Flag flag;
    FrameRef frame;
};

// Stops the clip, then shows the frame of the first true flag (tested in the
// given order, latest state first). Returns false when no flag is true, so
// the caller arms the clip's spot.
bool restoreFromFlags(rt::Clip& clip, std::span<const FlagState> states);
inline bool restoreFromFlags(rt::Clip& clip, std::initializer_list<FlagState> states) {
    return restoreFromFlags(clip, std::span<const FlagState>(states.begin(), states.size()));
}

// Restore, or run `arm` when no state applies.
void restoreOrArm(rt::Clip& clip, std::initializer_list<FlagState> states, const std::function<void()>& arm);

// True when every one of `flags` is set (true for none).
bool allSet(const MyVar& vars, const std::vector<Flag>& flags);

// One item lying on a spot: the child `spot` holds `item` until `taken` is set.
struct PickUp {
    std::string_view spot;
    Flag taken;
    Item item;
};

// A pick-up spot: the child `spotName` of `clip` holds `item`: hidden when
// `taken` is set, otherwise a press takes it (flag, hide, handler off, the
// item flies into the bar), then runs `then` if given.
void pickUpSpot(rt::Clip& clip, std::string_view spotName, Flag taken, Item item, std::function<void()> then = {});

// A picture of an item that is not a pick-up (a room look): hidden once
// `taken` is set.
void hideOnceTaken(rt::Clip& clip, std::string_view pictureName, Flag taken);

// A pick-up spot for the stackable items (handle, lion figure, bulb): hidden
// once taken; otherwise a press takes one unit, flying into the bar when none
// is held, else adding to the item's count in the catalogue.
void stackPickUpSpot(rt::Clip& clip, const PickUp& pickUp);

// The pick-ups a solved puzzle leaves on its reward frame.
struct Rewards {
    std::vector<PickUp> items = {};
    std::vector<PickUp> stacks = {};  // stackable items
};

// Every pick-up of `rewards` on `clip`'s current frame.
void restoreRewards(rt::Clip& clip, const Rewards& rewards);

// A use spot: a click on the child `spotName` with `item` selected disarms
// the spot, sets `flags`, removes the item from the bar and runs `used` (by
// default: play the clip on from frame 2). Any other click, with another
// item or none, is refused (refusal.h) and the handler stays.
void useSpot(rt::Clip& clip, std::string_view spotName, Item item, std::vector<Flag> flags,
             std::function<void()> used = {});

// A spot that answers once: the first click on `spot` disarms it (the hand cursor goes),
// then runs `then`. `handler` names the click handler on the spot.
void armOnce(rt::Clip& spot, const std::string& handler, std::function<void()> then);

// armOnce on the child `spotName` of `clip`, which must have it.
void clickOnce(rt::Clip& clip, std::string_view spotName, const std::string& handler, std::function<void()> then);

}  // namespace game
