#pragma once
// The pictures behind the snow: a still snapshot of the previous picture
// and above it the loader with the current one, cover-fitted and faded in.
// Each entry of the list shows for its duration, counted from the start of
// its load; a picture that fails to load leaves the snapshot standing.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "effects/background_list.h"
#include "effects/snow_layers.h"
#include "platform/services.h"
#include "runtime/clip.h"

namespace game {

class SnowSlideshow {
public:
    // `layer` is the clip the pictures are shown in; `assets` may be null.
    SnowSlideshow(rt::Clip& layer, platform::AssetService* assets);

    void setList(std::vector<BackgroundEntry> list) { list_ = std::move(list); }
    bool hasList() const { return !list_.empty(); }
    // The entry to show next, the one after it from then on (after the last, the first).
    const BackgroundEntry* takeNext();
    // Snapshots the picture shown, then starts loading `entry`'s picture.
    // `alive` tells a late completion whether its owner still lives.
    void show(const BackgroundEntry& entry, SnowArea area, std::function<bool()> alive);

    // One tick of the cross-fade.
    void fadeStep();
    // One tick of the countdown to the next picture; true when it is due.
    bool countDown();
    void resize(SnowArea area);
    // How long a cross-fade lasts.
    void setFadeSeconds(double seconds) { fadeSeconds_ = seconds; }

    // The address of the entry whose load started last ("" before any), and
    // of the picture on top (the last that loaded; "" before any).
    const std::string& entryUrl() const { return entryUrl_; }
    const std::string& shownUrl() const { return shownUrl_; }
    int ticksLeft() const { return ticksLeft_; }

private:
    void snapshot(SnowArea area);
    void loaded(const platform::PictureResult& result, const std::string& url);
    void refit();
    void reportOnce(const std::string& url, const std::string& error);

    rt::Clip& layer_;
    platform::AssetService* assets_;
    rt::Clip* still_ = nullptr;
    rt::Clip* loader_ = nullptr;  // made on the first load
    std::shared_ptr<rt::Bitmap> snapshot_;
    rt::BitmapPtr current_;  // the picture in the loader
    std::vector<BackgroundEntry> list_;
    std::size_t next_ = 0;
    int ticksLeft_ = 0;
    int fadeLeft_ = -1;
    double fadeSeconds_ = 2;
    SnowArea area_;
    std::uint64_t loadNumber_ = 0;  // completions of older loads are ignored
    std::string entryUrl_, shownUrl_, loadingUrl_;
    std::set<std::string> reported_;  // addresses already named as failing
};

}  // namespace game
