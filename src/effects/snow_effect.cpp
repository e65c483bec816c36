/*
 * Runs the snow as a clip: on frame 1 it applies the art's parameters, builds the layers once and
 * registers a tick. From then on each tick advances wind and gravity, takes up a new size, fades
 * the pictures and moves the flakes. The setters only record a target or a requested size, which
 * the tick turns into motion. When the slideshow's countdown runs out, the tick loads the next
 * entry, whose wind and gravity steer the same snow.
 */
#include "effects/snow_effect.h"

#include <iostream>

#include "runtime/stage.h"

namespace game {

namespace {

constexpr int kPerLayerDivisor = kSnowDepths;

// A parameter counts only when it is held as a double; a missing one, or one of another type,
// leaves the default in force.
std::optional<double> numberParam(const rt::Placement& placement, const std::string& name) {
    auto found = placement.params.find(name);
    if (found == placement.params.end()) return std::nullopt;
    if (const double* number = std::get_if<double>(&found->second)) return *number;
    return std::nullopt;
}

void warn(const std::string& message) { std::cerr << "snow: " << message << "\n"; }

}  // namespace

SnowEffect::SnowEffect(const rt::ClipInit& init, platform::Services& services)
    : GameClip(init), services_(services), random_(services.seed) {
    area_ = requested_ = {double(rt::kStageWidth), double(rt::kStageHeight)};
    mouseEnabled = mouseChildren = false;
    onFrame(1, [this] { enterScreen(); });
}

// The art's preview picture goes, the art's parameters apply, then the snow
// is built and the background list, if the art names one, starts.
void SnowEffect::enterScreen() {
    while (!children().empty()) removeChild(children().front().get());
    // Has to come before the build, which reads the flake count, blur, fade time and samples once
    // and does not look at them again.
    applyArtParams();
    componentInspectorSetting(false);
    if (!placement()) return;
    auto list = placement()->params.find("backgrounds");
    if (list == placement()->params.end()) return;
    if (const std::string* address = std::get_if<std::string>(&list->second)) loadArtList(*address);
}

void SnowEffect::applyArtParams() {
    const rt::Placement* art = placement();
    if (!art) return;
    if (auto n = numberParam(*art, "numOfFlakes")) settings_.numOfFlakes = static_cast<int>(*n);
    if (auto n = numberParam(*art, "blurCoeff")) settings_.blurCoeff = *n;
    if (auto n = numberParam(*art, "transitionDuration")) settings_.transitionDuration = *n;
    if (auto n = numberParam(*art, "wind")) setWind(*n);
    if (auto n = numberParam(*art, "gravity")) setGravity(*n);
    // Width and height reach only the requested size, so the layers are built at the stage's size
    // and stretched on the first tick.
    if (auto n = numberParam(*art, "width")) setWidth(*n);
    if (auto n = numberParam(*art, "height")) setHeight(*n);
    auto samples = art->params.find("flakeSamples");
    if (samples == art->params.end()) return;
    if (auto* names = std::get_if<std::vector<std::string>>(&samples->second)) settings_.flakeSamples = *names;
}

void SnowEffect::loadArtList(const std::string& address) {
    if (!services_.assets) return;  // a run without assets shows plain snow
    std::optional<std::string> text = services_.assets->text(address);
    if (!text) return warn("background list " + address + " cannot be read; no pictures behind the snow");
    auto list = readBackgroundList(*text);
    if (!list) return warn("background list " + address + " is not well-formed XML; no pictures behind the snow");
    load(std::move(*list));
}

void SnowEffect::componentInspectorSetting(bool preview) {
    if (!preview && !built()) build();
}

void SnowEffect::build() {
    // Added before the flakes, so that the pictures lie behind them.
    slideshow_ = std::make_unique<SnowSlideshow>(*addChild(std::make_shared<rt::Clip>(rt::ClipInit{&stage(), nullptr, "background"})),
                                                 services_.assets);
    slideshow_->setFadeSeconds(settings_.transitionDuration);
    // 1000 flakes give 1 + 31 = 32 per layer, as the division drops the fraction; -100 would give
    // 1 - 3 = -2, which is raised to 0.
    const int perLayer = std::max(0, 1 + settings_.numOfFlakes / kPerLayerDivisor);
    std::vector<FlakeSample> samples;
    for (auto name = settings_.flakeSamples.rbegin(); name != settings_.flakeSamples.rend(); ++name) {
        rt::BitmapPtr picture = services_.assets ? services_.assets->picture(*name) : nullptr;
        // A picture that cannot be had is replaced by the white disc, so the number of samples
        // still matches the number of names.
        samples.push_back(picture ? FlakeSample{picture, 0, 0} : defaultFlakeSample());
    }
    if (samples.empty()) samples.push_back(defaultFlakeSample());
    rt::Clip* flakes = addChild(std::make_shared<rt::Clip>(rt::ClipInit{&stage(), nullptr, "flakes"}));
    flakes->mouseEnabled = flakes->mouseChildren = false;
    layers_.build(*flakes, samples, settings_.blurCoeff, perLayer, area_, random_);
    stage().onTick(*this, "snow", [this] { tick(); });
}

void SnowEffect::tick() {
    wind_.advance();
    gravity_.advance();
    SnowStep step;
    resizeIfAsked(step);
    slideshow_->fadeStep();
    // Slow layers move on every other tick. A resize has just cleared the flag, so this flip sets
    // it and they move along with the rest.
    parity_ = !parity_;
    step.wind = wind();
    step.gravity = gravity();
    step.slowLayersMove = parity_;
    step.area = area_;
    layers_.move(step);
    // Comes after the move, so a wind or gravity set by the next entry starts to change on the
    // following tick.
    if (slideshow_->countDown()) load();
}

// A new size: every flake is rescaled with it, and every layer moves on this tick.
void SnowEffect::resizeIfAsked(SnowStep& step) {
    if (requested_.width == area_.width && requested_.height == area_.height) return;
    // From an empty size there is nothing to rescale: the flakes stay and wrap into the new one.
    step.stretchX = area_.width > 0 ? requested_.width / area_.width : 1;
    // Going from a height of 400 to 200 gives a stretch of 0.5. The old area is needed for this,
    // so it is overwritten only afterwards.
    step.stretchY = area_.height > 0 ? requested_.height / area_.height : 1;
    area_ = requested_;
    slideshow_->resize(area_);
    parity_ = false;
}

void SnowEffect::load(std::optional<std::vector<BackgroundEntry>> list) {
    if (!built()) build();
    if (list) slideshow_->setList(std::move(*list));
    const BackgroundEntry* entry = slideshow_->takeNext();
    // With no entry to show, wind and gravity keep their present targets.
    if (!entry) return;
    if (entry->wind) setWind(*entry->wind);
    if (entry->gravity) setGravity(*entry->gravity);
    // The callback holds the clip weakly, so it does not prolong its life, and answers false once
    // the clip is gone or discarded.
    std::weak_ptr<rt::Clip> self = weak_from_this();
    slideshow_->show(*entry, area_, [self] {
        auto clip = self.lock();
        return clip && !clip->discarded();
    });
}

}  // namespace game
