#pragma once
// The arrows between the rooms: where each leads from the room on screen,
// shown only where they lead, and the move when one is tapped.

#include "shell/screen.h"
#include "shell/signal.h"
#include "state/my_var.h"

namespace game {

class Navigation {
public:
    Navigation(const Screen& screen, MyVar& vars) : screen_(screen), vars_(vars) {}

    // Told by every arrow tap before its move (the game sounds the button
    // and clears the selection).
    Signal<> arrowTapped;

    // A room frame is on screen: the room noted, its arrows shown and armed.
    void arrive(int frame);
    // The navigation share of the first-room set-up: the four arrows answer
    // presses.
    void armArrowsOnce();
    // Left and Right shown where they lead from the room on screen, Up and
    // Down hidden: on arrival, and when a close-up closes.
    void showRoomArrows();
    // End of the game: the arrows stop answering presses.
    void disarmArrows();

private:
    enum class Arrow { Left, Right, Up, Down };

    void armClicks(int frame);
    void onPress(Arrow arrow);
    void onClick(Arrow arrow);
    // The tap told, then at most one move: Up and Down lead nowhere.
    void follow(Arrow arrow);

    const Screen& screen_;
    MyVar& vars_;
    // Set by an arrow's press: the click that ends the same tap is spent.
    bool pressSpent_ = false;
};

}  // namespace game
