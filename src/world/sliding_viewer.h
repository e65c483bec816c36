#pragma once
// The sliding viewer (on the desk's last view): a strip of three pictures
// moved between four stops by two arrows; the picture that comes into view
// plays. A picture that reveals a clue labels its frame "seen"; sliding on
// before it gets there shows the viewer's notice.

#include "kit/game_clip.h"

namespace game {

class SlidingViewer : public GameClip {
public:
    static constexpr int kStops = 4;
    static constexpr float kStopX[kStops] = {680, 240, -100, -422};
    static constexpr double kSlideSeconds = 0.5;
    static constexpr const char* kSeenLabel = "seen";

    explicit SlidingViewer(const rt::ClipInit& init);

    void armArrows();
    void slideRight();
    void slideLeft();
    void slideEnded();

    int count = 1;

private:
    void slide();
    bool revealCutShort() const;
    rt::Clip* picture(int k) const;
};

}  // namespace game
