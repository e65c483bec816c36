#include "help/hint_clip.h"

namespace game {

HintClip::HintClip(const rt::ClipInit& init) : Clip(init) {
    frameAction(kClosedFrame, [this] { stop(); });
    for (int card = kFirstCard; card <= kLastCard; ++card)
        frameAction(card, [this] {
            stop();
            cls_fun();
        });
}

void HintClip::cls_fun() {
    if (rt::Clip* close = child("CloseMc"))
        close->arm(rt::PointerEvent::Click, "CloseMcFun", [this](const rt::PointerInfo&) { CloseMcFun(); });
}

void HintClip::CloseMcFun() { gotoAndStop(kClosedFrame); }

}  // namespace game
