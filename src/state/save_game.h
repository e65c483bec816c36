#pragma once
// The saved game in the local store "tarnix": save, load, continue, erase.

namespace game {

class Ads;

class SaveGame {
public:
    explicit SaveGame(Ads& ads) : ads_(ads) {}

private:
    Ads& ads_;
};

}  // namespace game
