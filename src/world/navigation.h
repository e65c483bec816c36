#pragma once
// The room frames of the root and the arrows between the rooms.

namespace game {

class GameRoot;

class Navigation {
public:
    explicit Navigation(GameRoot& game) : root_(game) {}

    // The action of room frames 4..9: arrows, the last room shown, the
    // first-room set-up.
    void roomFrame(int frame);
    // The navigation share of the first-room set-up: the four arrows answer
    // presses.
    void armArrowsOnce();
    // Left and Right shown where they lead from the room on screen, Up and
    // Down hidden: on arrival, and when a close-up closes.
    void showRoomArrows();

    // Arrow handlers: sound, selection cleared, then at most one move.
    void Right_btnFun();
    void Left_btnFun();
    void Up_btnFun();
    void Down_btnFun();

private:
    enum class Arrow { Left, Right, Up, Down };

    void armClicks(int frame);
    void onPress(Arrow arrow);
    void onClick(Arrow arrow);
    void run(Arrow arrow);

    GameRoot& root_;
    // Set by an arrow's press: the click that ends the same tap is spent.
    bool pressSpent_ = false;
};

}  // namespace game
