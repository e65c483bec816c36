#pragma once
// Music, sound effects by asset name, and the sound panel.

namespace game {

class Ads;

class Audio {
public:
    explicit Audio(Ads& ads) : ads_(ads) {}

private:
    Ads& ads_;
};

}  // namespace game
