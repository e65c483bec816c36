#pragma once
// The play clock, the countdown and the score.

namespace game {

class Ads;

class PlayClock {
public:
    explicit PlayClock(Ads& ads) : ads_(ads) {}

private:
    Ads& ads_;
};

}  // namespace game
