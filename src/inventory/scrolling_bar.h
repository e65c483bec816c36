#pragma once
// The inventory bar `pannals`: its `content` (item and slot clips) scrolls
// a page at a time between y 0 and the page of the last held item, with
// two arrows.

#include "kit/game_clip.h"

namespace game {

class ScrollingBar : public GameClip {
public:
    explicit ScrollingBar(const rt::ClipInit& init);

    // Each arrow answers while there is a page its way (the handlers keep
    // the design's names udown_fun and ddown_fun).
    void armArrows();
    void showNextPage();
    void showPreviousPage();

private:
    bool nextPageHoldsAnItem(const rt::Clip& list) const;
    void scrollBy(float dy);
    void scrolled();
};

}  // namespace game
