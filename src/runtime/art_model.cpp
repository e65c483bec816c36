/*
 * Works out where a placement stands on a given frame, which label covers a frame and which symbol
 * bears a name. A transform is built by walking the keyframes in order, each laid over the ones
 * before. The library owns its symbols on the heap, so what `find` and `add` hand out stays valid
 * as more are added.
 */
#include "runtime/art_model.h"

#include <stdexcept>

namespace rt {

namespace {

void applyKey(const Keyframe& key, Transform& t) {
    if (key.x) t.x = *key.x;
    if (key.y) t.y = *key.y;
    if (key.scaleX) t.scaleX = *key.scaleX;
    if (key.scaleY) t.scaleY = *key.scaleY;
    if (key.rotation) t.rotation = *key.rotation;
    if (key.alpha) t.alpha = *key.alpha;
    if (key.visible) t.visible = *key.visible;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Between two keyframes: numbers blend linearly, visibility holds the earlier value.
Transform blend(const Transform& from, const Transform& to, float t) {
    Transform out = from;
    out.x = lerp(from.x, to.x, t);
    out.y = lerp(from.y, to.y, t);
    out.scaleX = lerp(from.scaleX, to.scaleX, t);
    out.scaleY = lerp(from.scaleY, to.scaleY, t);
    // Rotation blends as a plain number, not the shorter way round: from 350 to 10 it passes 180
    // halfway.
    out.rotation = lerp(from.rotation, to.rotation, t);
    out.alpha = lerp(from.alpha, to.alpha, t);
    return out;
}

}  // namespace

// Before the first key that key's values hold; after the last, all keys combined. With x 0 on
// frame 1 and 100 on frame 11, frame 6 gives t = 5/10 and x = 50.
Transform Placement::transformAt(int frame) const {
    Transform current;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        applyKey(keys[i], current);
        bool isLast = i + 1 == keys.size();
        if (frame <= keys[i].frame || isLast) return current;
        const Keyframe& next = keys[i + 1];
        if (frame < next.frame) {
            // Starting from `current` makes a value the next key omits equal at both ends, so it
            // stays constant.
            Transform target = current;
            applyKey(next, target);
            float t = float(frame - keys[i].frame) / float(next.frame - keys[i].frame);
            return blend(current, target, t);
        }
    }
    return current;
}

std::optional<int> Symbol::frameOfLabel(const std::string& label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

// With labels on 5 and 12, frame 9 gives the one on 5 and frame 3 gives "". If two labels share a
// frame, the first in the map's sorted order wins.
std::string Symbol::labelAt(int frame) const {
    const std::string* best = nullptr;
    int bestFrame = 0;
    for (const auto& [label, labelFrame] : labels) {
        if (labelFrame <= frame && labelFrame > bestFrame) {
            best = &label;
            bestFrame = labelFrame;
        }
    }
    return best ? *best : std::string();
}

const Symbol* ArtLibrary::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

// A name already taken throws and leaves the stored symbol untouched.
Symbol& ArtLibrary::add(Symbol symbol) {
    std::string name = symbol.name;
    auto [it, inserted] = symbols_.try_emplace(name, nullptr);
    if (!inserted) throw std::invalid_argument("art symbol \"" + name + "\" is already in the library");
    it->second = std::make_unique<Symbol>(std::move(symbol));
    return *it->second;
}

}  // namespace rt
