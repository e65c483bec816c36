#pragma once
// A close-up with several inner screens: one spot leads in to the screen the
// player's progress has reached, and each inner screen has a back spot to
// the close-up's main view. While an inner screen shows, the holder's back
// button is hidden, so the close-up is left from its main view only. The
// content of a close-up zooms in on itself the same way (a sub-view).

#include <functional>
#include <string_view>
#include <vector>

#include "kit/patterns.h"
#include "runtime/clip.h"

namespace game {

// One inner screen, shown when `reached` is set; `entering` runs just before.
struct ScreenByProgress {
    Flag reached;
    FrameRef screen;
    std::function<void()> entering = {};
};

// Arms the spot `spotName` of `clip` once: a click detaches it and shows the
// first screen (furthest first) whose flag is set, or `otherwise`.
void armWayIn(rt::Clip& clip, std::string_view spotName, std::vector<ScreenByProgress> screens, FrameRef otherwise);

// The back button of the holder `inside` lies in: a nested holder's
// `dd_btn`, else the room holder's `Down_btn` (null outside a room).
rt::Clip* holderBackButton(const rt::Clip& inside);
void showHolderBack(const rt::Clip& inside, bool shown);

// The frame action of an inner screen: stop, the holder's back button
// hidden, the back spot `backSpot` armed once to show `mainView` (in place
// of what it led to on an earlier screen, when the spot stays on screen).
void showInnerScreen(rt::Clip& clip, std::string_view backSpot, FrameRef mainView);

// The frame action of the main view: stop, the holder's back button shown again.
void showMainView(rt::Clip& clip);

}  // namespace game
