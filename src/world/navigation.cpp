/*
 * Sets up each room frame of the root and carries out the moves between rooms. roomFrame notes the
 * room's label, shows and arms the arrows, then saves the frame. The arrows' visibility and their
 * targets come from the same table, looked up by the current label. Presses and clicks both end in
 * run, and pressSpent_ carries the news of a press to the click that follows it.
 */
#include "world/navigation.h"

#include <string>

#include "shell/game_root.h"

namespace game {
namespace {

constexpr int kMainFrame = 4;

// Where each arrow leads from each room (null: nowhere). An arrow is shown
// only where it leads; the Left ways back to "f1" reopen the doors' close-up.
struct ArrowWays {
    const char* room;
    const char* left;
    const char* right;
    bool leftReopensDoors;
};
// From "f2" and "f5", Left sets TopCount to 1, so the view of "f1" reopens its hotspot 1. From
// "f4", Left goes to "f1" and leaves TopCount alone.
constexpr ArrowWays kWays[] = {
    {"main", nullptr, "f1", false}, {"f1", "main", nullptr, false}, {"f2", "f1", "f3", true},
    {"f3", "f2", nullptr, false},   {"f4", "f1", nullptr, false},   {"f5", "f1", nullptr, true},
};

// Gives null for a label that has no row; callers then show no arrows and make no move.
const ArrowWays* waysFrom(const std::string& room) {
    for (const ArrowWays& ways : kWays)
        if (room == ways.room) return &ways;
    return nullptr;
}

// Both name lists are indexed by the Arrow value, so they must keep the enum's order: Left, Right,
// Up, Down.
constexpr const char* kArrowNames[] = {"Left_btn", "Right_btn", "Up_btn", "Down_btn"};
constexpr const char* kHandlerNames[] = {"Left_btnFun", "Right_btnFun", "Up_btnFun", "Down_btnFun"};

}  // namespace

void Navigation::roomFrame(int frame) {
    root_.stop();
    if (frame == kMainFrame) {
        root_.help.armWalkthroughButton();
        root_.vars.DragClip = false;
        root_.coomonfunscalls();
    }
    root_.vars.pframe = root_.currentLabel();
    showRoomArrows();
    armClicks(frame);
    root_.save.writeLastFrame(frame);
    root_.coomonfunscalls();
}

void Navigation::showRoomArrows() {
    const ArrowWays* ways = waysFrom(root_.currentLabel());
    if (rt::Clip* left = root_.child("Left_btn")) left->visible = ways && ways->left;
    if (rt::Clip* right = root_.child("Right_btn")) right->visible = ways && ways->right;
    if (rt::Clip* up = root_.child("Up_btn")) up->visible = false;
    if (rt::Clip* down = root_.child("Down_btn")) down->visible = false;
}

void Navigation::armClicks(int frame) {
    auto arm = [this](Arrow arrow) {
        const auto i = static_cast<int>(arrow);
        if (rt::Clip* button = root_.child(kArrowNames[i]))
            button->arm(rt::PointerEvent::Click, kHandlerNames[i], [this, arrow](const rt::PointerInfo&) { onClick(arrow); });
    };
    if (frame != kMainFrame) arm(Arrow::Left);
    arm(Arrow::Right);
}

void Navigation::armArrowsOnce() {
    for (Arrow arrow : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
        const auto i = static_cast<int>(arrow);
        if (rt::Clip* button = root_.child(kArrowNames[i]))
            button->arm(rt::PointerEvent::Press, kHandlerNames[i], [this, arrow](const rt::PointerInfo&) { onPress(arrow); });
    }
    root_.vars.HitClip = false;
}

// Both the press and the click of an arrow are armed; the press acts and the
// click of the same tap is dropped, so one tap never makes two moves.
void Navigation::onPress(Arrow arrow) {
    // Set before the move, because the click of this tap arrives when the room may already have
    // changed. Pressing Left in "f3" goes to "f2"; without the flag, the click would go on to
    // "f1".
    pressSpent_ = true;
    run(arrow);
}

void Navigation::onClick(Arrow arrow) {
    // A click with no press before it still moves, which keeps the arrows working where only
    // armClicks has armed them.
    if (pressSpent_) {
        pressSpent_ = false;
        return;
    }
    run(arrow);
}

void Navigation::run(Arrow arrow) {
    switch (arrow) {
        case Arrow::Left: Left_btnFun(); break;
        case Arrow::Right: Right_btnFun(); break;
        case Arrow::Up: Up_btnFun(); break;
        case Arrow::Down: Down_btnFun(); break;
    }
}

void Navigation::Right_btnFun() {
    root_.audio.playSound("button");
    root_.inventory.prev();
    const ArrowWays* ways = waysFrom(root_.currentLabel());
    if (ways && ways->right) root_.gotoAndStop(ways->right);
}

void Navigation::Left_btnFun() {
    root_.audio.playSound("button");
    root_.inventory.prev();
    const ArrowWays* ways = waysFrom(root_.currentLabel());
    if (!ways || !ways->left) return;
    // Must be set before the jump, since the view of the room arrived in reads TopCount when it
    // first shows.
    if (ways->leftReopensDoors) root_.vars.TopCount = 1;
    root_.gotoAndStop(ways->left);
}

// Up and Down have no column in the table, so they make the sound and clear the selection but lead
// nowhere.
void Navigation::Up_btnFun() {
    root_.audio.playSound("button");
    root_.inventory.prev();
}

void Navigation::Down_btnFun() {
    root_.audio.playSound("button");
    root_.inventory.prev();
}

}  // namespace game
