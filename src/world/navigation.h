#pragma once
// The room frames and the arrows between the rooms.

namespace game {

class Ads;

class Navigation {
public:
    explicit Navigation(Ads& ads) : ads_(ads) {}

private:
    Ads& ads_;
};

}  // namespace game
