#pragma once
// Falling snow over a screen: about a thousand flakes in 32 depth layers
// (nearer is larger, faster and softer), a wind and a gravity that change
// smoothly, and an optional slideshow of background pictures. The art
// places it and sets its parameters; it draws only, takes no pointer input
// and reads no game state.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/background_list.h"
#include "effects/drift_change.h"
#include "effects/snow_layers.h"
#include "effects/snow_slideshow.h"
#include "kit/game_clip.h"
#include "platform/services.h"
#include "runtime/random.h"

namespace game {

// What the art may set before the snow is built.
struct SnowSettings {
    int numOfFlakes = 1000;               // per layer: 1 + numOfFlakes / 32
    std::vector<std::string> flakeSamples;  // picture assets; none: a white disc
    double blurCoeff = 0.4;
    double transitionDuration = 2;        // seconds of a cross-fade
};

class SnowEffect : public GameClip {
public:
    static constexpr const char* kLinkage = "SnowEffect";

    SnowEffect(const rt::ClipInit& init, platform::Services& services);

    SnowSettings& settings() { return settings_; }
    // Writing false builds the snow (once); true does nothing.
    void componentInspectorSetting(bool preview);
    bool built() const { return layers_.layerCount() > 0; }

    double wind() const { return wind_.value(); }
    double gravity() const { return gravity_.value(); }
    // Each starts a change to the new value over 72 ticks.
    void setWind(double value) { wind_.aimAt(value); }
    void setGravity(double value) { gravity_.aimAt(value); }
    // The size in use; a new size is taken at the next tick.
    double width() const { return area_.width; }
    double height() const { return area_.height; }
    void setWidth(double value) { requested_.width = value; }
    void setHeight(double value) { requested_.height = value; }

    // Starts or continues the slideshow (with `list`, from now on that one).
    void load(std::optional<std::vector<BackgroundEntry>> list = std::nullopt);

    // What a driver or a test looks at.
    int flakeCount() const { return layers_.flakeCount(); }
    const SnowLayers& layers() const { return layers_; }
    const SnowSlideshow* slideshow() const { return slideshow_.get(); }

private:
    void enterScreen();
    void applyArtParams();
    void loadArtList(const std::string& address);
    void build();
    void tick();
    void resizeIfAsked(SnowStep& step);

    platform::Services& services_;
    SnowSettings settings_;
    rt::Random random_;
    DriftChange wind_{0};
    DriftChange gravity_{0.4};
    SnowArea area_, requested_;
    bool parity_ = false;
    SnowLayers layers_;
    std::unique_ptr<SnowSlideshow> slideshow_;
};

}  // namespace game
