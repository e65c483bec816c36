#pragma once
// Activation, deactivation, the back key and the exit dialog.

namespace game {

class Ads;

class Lifecycle {
public:
    explicit Lifecycle(Ads& ads) : ads_(ads) {}

private:
    Ads& ads_;
};

}  // namespace game
