#include "world/navigation.h"

#include "shell/ads.h"

namespace game {
namespace {

constexpr int kMainFrame = 4;
constexpr int kF5Frame = 9;

constexpr const char* kArrowNames[] = {"Left_btn", "Right_btn", "Up_btn", "Down_btn"};
constexpr const char* kHandlerNames[] = {"Left_btnFun", "Right_btnFun", "Up_btnFun", "Down_btnFun"};

}  // namespace

void Navigation::roomFrame(int frame) {
    ads_.stop();
    if (frame == kMainFrame) {
        ads_.help.armWalkthroughButton();
        ads_.vars.DragClip = false;
        ads_.coomonfunscalls();
    }
    ads_.vars.pframe = ads_.currentLabel();
    showArrows(frame);
    armClicks(frame);
    ads_.save.writeLastFrame(frame);
    ads_.coomonfunscalls();
}

void Navigation::showArrows(int frame) {
    if (rt::Clip* left = ads_.child("Left_btn")) left->visible = frame != kMainFrame;
    if (rt::Clip* right = ads_.child("Right_btn")) right->visible = frame != kF5Frame;
    if (rt::Clip* up = ads_.child("Up_btn")) up->visible = false;
    if (rt::Clip* down = ads_.child("Down_btn")) down->visible = false;
}

void Navigation::armClicks(int frame) {
    auto arm = [this](Arrow arrow) {
        const auto i = static_cast<int>(arrow);
        if (rt::Clip* button = ads_.child(kArrowNames[i]))
            button->arm(rt::PointerEvent::Click, kHandlerNames[i], [this, arrow](const rt::PointerInfo&) { onClick(arrow); });
    };
    if (frame != kMainFrame) arm(Arrow::Left);
    arm(Arrow::Right);
}

void Navigation::armArrowsOnce() {
    for (Arrow arrow : {Arrow::Left, Arrow::Right, Arrow::Up, Arrow::Down}) {
        const auto i = static_cast<int>(arrow);
        if (rt::Clip* button = ads_.child(kArrowNames[i]))
            button->arm(rt::PointerEvent::Press, kHandlerNames[i], [this, arrow](const rt::PointerInfo&) { onPress(arrow); });
    }
    ads_.vars.HitClip = false;
}

// Both the press and the click of an arrow are armed; the press acts and the
// click of the same tap is dropped, so one tap never makes two moves.
void Navigation::onPress(Arrow arrow) {
    pressSpent_ = true;
    run(arrow);
}

void Navigation::onClick(Arrow arrow) {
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
    ads_.audio.playSound("button");
    ads_.inventory.prev();
    const std::string room = ads_.currentLabel();
    if (room == "main") ads_.gotoAndStop("f1");
    else if (room == "f2") ads_.gotoAndStop("f3");
}

void Navigation::Left_btnFun() {
    ads_.audio.playSound("button");
    ads_.inventory.prev();
    const std::string room = ads_.currentLabel();
    if (room == "f5" || room == "f2") {
        ads_.vars.TopCount = 1;
        ads_.gotoAndStop("f1");
    } else if (room == "f4") {
        ads_.gotoAndStop("f1");
    } else if (room == "f1") {
        ads_.gotoAndStop("main");
    } else if (room == "f3") {
        ads_.gotoAndStop("f2");
    }
}

void Navigation::Up_btnFun() {
    ads_.audio.playSound("button");
    ads_.inventory.prev();
}

void Navigation::Down_btnFun() {
    ads_.audio.playSound("button");
    ads_.inventory.prev();
}

}  // namespace game
