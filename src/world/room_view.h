#pragma once
// The room view family: a clip whose hotspots m1..mN open close-ups (each
// hotspot's close-up frame), with a back button on its holder. Every member
// runs the same operations; what differs between rooms is data.

#include <functional>
#include <vector>

#include "kit/game_clip.h"

namespace game {

class RoomView;

struct HotspotRule {
    // The hotspot stops responding once all of these are true (none: never).
    std::vector<Flag> done{};
    // Armed only while this holds (null: always); until then a tap on it is refused.
    Flag needs = nullptr;
    int closeUpFrame = 2;
    // The look of the back button while this close-up is open (rooms with
    // two looks only).
    int backLook = 1;
    // Records the open close-up before switching the controls, so the back
    // button's look follows it at once.
    bool recordFirst = false;
};

struct RoomLayout {
    std::vector<HotspotRule> hotspots{};
    // A room view inside a close-up: its back button is the nested holder's
    // `dd_btn`, and it never restores an open close-up.
    bool nested = false;
    // The back button has two looks, chosen by the open close-up.
    bool backLooks = false;
    // Steps of this room alone: on every showing, and when a close-up closes.
    std::function<void(RoomView&)> onShow{};
    std::function<void(RoomView&)> onClose{};
    // A tap on hotspot k that leads elsewhere instead of opening; true when
    // it did.
    std::function<bool(RoomView&, int)> divert{};
};

class RoomView : public GameClip {
public:
    RoomView(const rt::ClipInit& init, const RoomLayout& layout);

    // Every hotspot unselected, its place among the children noted.
    void noteHotspots();
    // The close-up the saved game names opens again; else every hotspot
    // that still answers is armed.
    void reopenOrArm();
    void openHotspot(int k);  // the handler mK_fun1
    // The open close-up noted in TopCount for the saved game.
    void recordOpenCloseUp();
    // The arrows give way to the back button, in the close-up's look.
    void showCloseUpMode();
    // The close-up closes: browsing again, every hotspot back in its place.
    void closeCloseUp();

    rt::Clip* hotspot(int k) const { return child("m", k); }
    int hotspotCount() const { return static_cast<int>(layout_.hotspots.size()); }
    // Hotspot k was tapped and its close-up is opening or open.
    bool selected(int k) const { return k >= 1 && k < static_cast<int>(selected_.size()) && selected_[k]; }

private:
    bool finished(int k) const;
    bool anySelected() const;
    void restore(int k);
    void armAll();
    void armHotspot(int k);
    // A hotspot whose `needs` does not hold yet refuses a tap.
    static void refuseUntilReady(rt::Clip& spot);
    // Nested only: the open close-up goes back to its place in the view.
    void putBackOpenCloseUp();
    void closeUpControls();
    void browseControls();
    void showBackLook();
    rt::Clip* backButton() const;       // shown while a close-up is open
    rt::Clip* outerBackButton() const;  // nested only: the enclosing close-up's

    const RoomLayout& layout_;
    // By hotspot number (index 0 unused): tapped, and its place among the
    // view's children as drawn, to go back to when the close-up closes.
    std::vector<bool> selected_;
    std::vector<int> drawnIndex_;
    // A tapped close-up shows a moment later.
    bool opening_ = false;
};

}  // namespace game
