#pragma once
// The inventory bar `pannals`: its `content` (item and slot clips) scrolls
// a page at a time between y 0 and the last page, with two arrows.

#include "kit/game_clip.h"

namespace game {

class ScrollingBar : public GameClip {
public:
    static constexpr float kPage = 390;
    static constexpr float kLastPageY = -1560;
    static constexpr double kScrollSeconds = 0.5;

    explicit ScrollingBar(const rt::ClipInit& init);

    void arr_Fun();
    void udown_fun();
    void ddown_fun();
    void endFun();

private:
    void scrollBy(float dy);
};

}  // namespace game
