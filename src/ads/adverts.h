#pragma once
// Banner and interstitial adverts at their moments, and the connectivity check.

namespace game {

class Ads;

class Adverts {
public:
    explicit Adverts(Ads& ads) : ads_(ads) {}

private:
    Ads& ads_;
};

}  // namespace game
