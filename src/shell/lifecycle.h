#pragma once
// Activation and deactivation of the application: leaving saves the game,
// silences it and holds the clocks and the running animations; returning
// plays them on.

#include "platform/services.h"

namespace rt {
class Clip;
}

namespace game {

class Ads;

class Lifecycle : public platform::DeviceEvents {
public:
    explicit Lifecycle(Ads& ads) : ads_(ads) {}

    // platform::DeviceEvents
    void activated() override;
    void deactivated() override;
    void keyPressed(platform::Key key) override;

    void handleActivate();
    void onResume();
    void handleDeactivate();
    void handleKeys(platform::Key key);

private:
    // The loader on frame 1 and the level-complete animation, once they run.
    rt::Clip* runningLoader() const;
    rt::Clip* runningFinale() const;

    Ads& ads_;
};

}  // namespace game
