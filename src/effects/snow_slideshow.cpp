/*
 * Cycles background pictures through two child clips of one layer: "still" keeps a copy of the
 * previous picture while "loader" fades the current one in. The owner passes an entry from
 * takeNext to show, which copies the old picture and starts a load that ends in loaded. From then
 * on fadeStep and countDown, called once a tick, drive the fade and tell when to take the next
 * entry.
 */
#include "effects/snow_slideshow.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "runtime/art_model.h"
#include "runtime/bitmap_drawing.h"

namespace game {

namespace {

rt::Clip* addBareClip(rt::Clip& parent, const std::string& name) {
    return parent.addChild(std::make_shared<rt::Clip>(rt::ClipInit{&parent.stage(), nullptr, name}));
}

// The larger ratio wins, so neither side falls short: 800x600 in a 400x400 area gives max(0.5,
// 0.667), drawn about 533x400. The picture must not be empty, which both callers check first.
double coverScale(const rt::Bitmap& picture, SnowArea area) {
    return std::max(area.width / picture.width(), area.height / picture.height());
}

}  // namespace

SnowSlideshow::SnowSlideshow(rt::Clip& layer, platform::AssetService* assets) : layer_(layer), assets_(assets) {
    still_ = addBareClip(layer_, "still");
}

// The pointer goes into list_, so it is valid only until setList replaces the list. The modulo on
// reading keeps an old position in range of a shorter list: position 5 of 3 entries reads entry 2.
const BackgroundEntry* SnowSlideshow::takeNext() {
    if (list_.empty()) return nullptr;
    const BackgroundEntry* entry = &list_[next_ % list_.size()];
    next_ = (next_ + 1) % list_.size();
    return entry;
}

void SnowSlideshow::show(const BackgroundEntry& entry, SnowArea area, std::function<bool()> alive) {
    area_ = area;
    ticksLeft_ = static_cast<int>(entry.seconds * rt::kFrameRate);
    entryUrl_ = entry.url;
    if (loader_) {
        // Must come before the reset below, since it draws from current_.
        snapshot(area);
        loader_->bitmaps.clear();
        current_.reset();
    } else {
        loader_ = addBareClip(layer_, "loader");
    }
    const std::uint64_t number = ++loadNumber_;
    const std::string url = entry.url;
    auto done = [this, alive, number, url](const platform::PictureResult& result) {
        // alive is asked first, because `this` may be touched only while the owner lives.
        if (alive() && number == loadNumber_) loaded(result, url);
    };
    if (url.empty() || !assets_) return done({nullptr, "no picture"});
    assets_->load(url, done);
}

// The picture shown now, drawn as the loader shows it, into a bitmap of the
// size in use: it stays behind while the next one fades in.
void SnowSlideshow::snapshot(SnowArea area) {
    // After a failed load current_ is null, and the older snapshot stays.
    if (!current_ || current_->empty()) return;
    const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    if (w <= 0 || h <= 0) return;
    if (!snapshot_ || snapshot_->width() != w || snapshot_->height() != h) snapshot_ = std::make_shared<rt::Bitmap>(w, h);
    const double scale = coverScale(*current_, area);
    const rt::Point at{static_cast<float>((area.width - current_->width() * scale) / 2),
                       static_cast<float>((area.height - current_->height() * scale) / 2)};
    rt::drawBitmap(*current_, *snapshot_, static_cast<float>(scale), at, true);
    still_->bitmaps = {{snapshot_, 0, 0, true}};
    // Undoes the stretch a resize may have left.
    still_->scaleX = still_->scaleY = 1;
}

void SnowSlideshow::loaded(const platform::PictureResult& result, const std::string& url) {
    if (!result.picture) return reportOnce(url, result.error);  // the snapshot of the previous picture stays
    current_ = result.picture;
    shownUrl_ = url;
    loader_->bitmaps = {{current_, 0, 0, true}};
    loader_->alpha = 0;
    fadeLeft_ = std::max(0, static_cast<int>(rt::kFrameRate * fadeSeconds_));
    refit();
}

// A picture that cannot be shown is named once, however often the list
// comes round to it; an entry without an address was named with the list.
void SnowSlideshow::reportOnce(const std::string& url, const std::string& error) {
    if (url.empty() || !reported_.insert(url).second) return;
    std::cerr << "snow: the picture \"" << url << "\" cannot be shown: " << error << "\n";
}

// fadeLeft_ runs down to 0 and rests at -1. With a length of 48 ticks, 48 gives alpha 0, 24 gives
// 0.5 and 0 gives 1.
void SnowSlideshow::fadeStep() {
    if (fadeLeft_ < 0 || !loader_) return;
    const double length = rt::kFrameRate * fadeSeconds_;
    loader_->alpha = length > 0 ? static_cast<float>(1 - fadeLeft_ / length) : 1.f;
    --fadeLeft_;
}

// Once below zero the count stays there, so a non-empty list is reported due on each call until
// show sets a new count.
bool SnowSlideshow::countDown() {
    if (ticksLeft_ < 0) return hasList();
    --ticksLeft_;
    return false;
}

void SnowSlideshow::resize(SnowArea area) {
    area_ = area;
    refit();
    if (fadeLeft_ >= 0 && snapshot_ && !snapshot_->empty()) {
        // Each axis stretches by itself: an 800 wide snapshot in a 1000 wide area gets scaleX
        // 1.25.
        still_->scaleX = static_cast<float>(area.width / snapshot_->width());
        still_->scaleY = static_cast<float>(area.height / snapshot_->height());
    }
}

// Cover fit: the picture fills the area, centred, cut at the longer sides.
void SnowSlideshow::refit() {
    if (!loader_ || !current_ || current_->empty()) return;
    const double scale = coverScale(*current_, area_);
    loader_->scaleX = loader_->scaleY = static_cast<float>(scale);
    loader_->x = static_cast<float>((area_.width - current_->width() * scale) / 2);
    loader_->y = static_cast<float>((area_.height - current_->height() * scale) / 2);
}

}  // namespace game
