#pragma once
// The inventory bar: held items, selection, stacks, removal.

namespace game {

class Ads;

class Inventory {
public:
    explicit Inventory(Ads& ads) : ads_(ads) {}

private:
    Ads& ads_;
};

}  // namespace game
