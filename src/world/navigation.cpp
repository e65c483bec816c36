/*
 * Moves the player between rooms by looking up the current root label in the table of ways.
 * Arriving notes the label, shows the arrows that lead somewhere and arms clicks; the first-room
 * set-up adds presses. Both handlers end in the same move, and one flag passes from press to
 * click.
 */
#include "world/navigation.h"

#include <string>

#include "world/rooms.h"

namespace game {
namespace {

// Indexed by the Arrow enum, as are the handler names: Left is 0 and Down is 3, so all three
// orders must agree.
constexpr const char* kArrowNames[] = {"Left_btn", "Right_btn", "Up_btn", "Down_btn"};
// The arrows' handlers are named after their operations.
constexpr const char* kHandlerNames[] = {"Left_btnFun", "Right_btnFun", "Up_btnFun", "Down_btnFun"};

}  // namespace

void Navigation::arrive(int frame) {
    vars_.pframe = screen_.root().currentLabel();
    showRoomArrows();
    armClicks(frame);
}

void Navigation::showRoomArrows() {
    // A label without an entry gives null, which hides Left and Right alike.
    const RoomWays* ways = waysFrom(screen_.root().currentLabel());
    if (rt::Clip* left = screen_.child("Left_btn")) left->visible = ways && ways->left;
    if (rt::Clip* right = screen_.child("Right_btn")) right->visible = ways && ways->right;
    if (rt::Clip* up = screen_.child("Up_btn")) up->visible = false;
    if (rt::Clip* down = screen_.child("Down_btn")) down->visible = false;
}

void Navigation::armClicks(int frame) {
    auto arm = [this](Arrow arrow) {
        const auto i = static_cast<int>(arrow);
        if (rt::Clip* button = screen_.child(kArrowNames[i]))
            button->arm(rt::PointerEvent::Click, kHandlerNames[i], [this, arrow](const rt::PointerInfo&) { onClick(arrow); });
    };
    if (frame != kMainRoomFrame) arm(Arrow::Left);
    arm(Arrow::Right);
}

void Navigation::armArrowsOnce() {
    for (Arrow arrow : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
        const auto i = static_cast<int>(arrow);
        if (rt::Clip* button = screen_.child(kArrowNames[i]))
            button->arm(rt::PointerEvent::Press, kHandlerNames[i], [this, arrow](const rt::PointerInfo&) { onPress(arrow); });
    }
    vars_.HitClip = false;
}

void Navigation::disarmArrows() {
    // The handler name must match the one used for arming, since it picks what is detached.
    for (int i = 0; i < 4; ++i)
        if (rt::Clip* button = screen_.child(kArrowNames[i])) button->off(rt::PointerEvent::Press, kHandlerNames[i]);
}

// Both the press and the click of an arrow are armed; the press acts and the
// click of the same tap is dropped, so one tap never makes two moves.
void Navigation::onPress(Arrow arrow) {
    pressSpent_ = true;
    follow(arrow);
}

void Navigation::onClick(Arrow arrow) {
    // A click with no press before it still moves, which covers arrows whose press handler is not
    // armed.
    if (pressSpent_) {
        pressSpent_ = false;
        return;
    }
    follow(arrow);
}

void Navigation::follow(Arrow arrow) {
    // Sent before the lookup, so listeners hear a tap even when it leads nowhere.
    arrowTapped.emit();
    rt::Clip& root = screen_.root();
    const RoomWays* ways = waysFrom(root.currentLabel());
    if (!ways) return;
    if (arrow == Arrow::Right && ways->right) root.gotoAndStop(ways->right);
    if (arrow == Arrow::Left && ways->left) {
        // Set before the jump because the arriving view reads TopCount on its frame 1: with 1 it
        // reopens the close-up of hotspot 1 at once.
        if (ways->leftReopensDoors) vars_.TopCount = 1;
        root.gotoAndStop(ways->left);
    }
}

}  // namespace game
