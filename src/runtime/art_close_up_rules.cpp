#include "runtime/art_close_up_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

namespace rt {

namespace {

// A placement's transform as a matrix, so nested placements compose.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine of(const Transform& t) {
        float turn = t.rotation * 3.14159265f / 180, cs = std::cos(turn), sn = std::sin(turn);
        return {cs * t.scaleX, sn * t.scaleX, -sn * t.scaleY, cs * t.scaleY, t.x, t.y};
    }
    Affine then(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Point apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
};

bool spansMeet(const FrameSpan& a, const FrameSpan& b) { return a.first <= b.last && b.first <= a.last; }

bool inBand(Point p, const TitleBand& band) {
    return p.x >= band.x && p.x <= band.x + band.w && p.y >= band.y && p.y <= band.y + band.h;
}

struct Area {
    float left, top, right, bottom;
    bool within(const Area& outer) const {
        return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
    }
};

// A shape's box as placed, for rects and texts (the shapes a band and its title are).
Area placedBox(const Shape& shape, const Affine& at) {
    Point a = at.apply(shape.x, shape.y), b = at.apply(shape.x + shape.w, shape.y + shape.h);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool opaqueBand(const Shape& shape) {
    if (shape.kind != ShapeKind::Rect && shape.kind != ShapeKind::RoundRect) return false;
    if (shape.alpha < 1) return false;
    if (shape.gradient) return shape.gradient->start.a == 255 && shape.gradient->end.a == 255;
    return shape.fill && shape.fill->a == 255;
}

// "m" and a number: m1, m12. (No std::regex: GCC 12 warns falsely inside it under the sanitizers.)
bool isHotspotName(const std::string& name) {
    return name.size() > 1 && name[0] == 'm' &&
           std::all_of(name.begin() + 1, name.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// What a close-up shows on its title band's frames: the close-up's own
// shapes and children on those frames, and each child as it first appears.
class CloseUpLook {
public:
    CloseUpLook(const ArtLibrary& library, const Symbol& closeUp) : library_(library), band_(*closeUp.titleBand) {
        for (int frame = band_.frames.first; frame <= band_.frames.last; ++frame) {
            titles_ = hintButtons_ = hintInPlace_ = 0;
            visit(closeUp, Affine{}, {frame, frame}, 0);
            if (titles_ == 0) untitled_.push_back(frame);
            if (hintButtons_ == 0) unhinted_.push_back(frame);
            else if (hintInPlace_ == 0) hintAside_.push_back(frame);
        }
        findTitlesOverOwn(closeUp);
    }

    // The band's frames on which no title stands in it, no hint button is
    // placed, or it stands away from its corner.
    const std::vector<int>& untitledFrames() const { return untitled_; }
    const std::vector<int>& framesWithoutHintButton() const { return unhinted_; }
    const std::vector<int>& framesWithHintButtonAside() const { return hintAside_; }
    // Children that, on some frame of theirs, stand a title over the
    // close-up's own without a band of their own below it.
    const std::vector<std::string>& titlesOverOwn() const { return titlesOverOwn_; }

private:
    static constexpr int kDeepest = 32;  // art cannot place itself, so this only guards the walk

    bool isTitle(const Shape& shape, const Affine& at, FrameSpan frames) const {
        return shape.kind == ShapeKind::Text && spansMeet(shape.frames, frames) &&
               inBand(at.apply(shape.x + shape.w / 2, shape.y + shape.h / 2), band_);
    }

    void visit(const Symbol& symbol, const Affine& at, FrameSpan frames, int depth) {
        if (depth > kDeepest) return;
        for (const Shape& shape : symbol.shapes)
            if (isTitle(shape, at, frames)) ++titles_;
        for (const Placement& placement : symbol.placements) {
            if (!spansMeet(placement.frames, frames)) continue;
            Affine placed = at.then(Affine::of(placement.transformAt(placement.keys.front().frame)));
            if (placement.name == kHintButtonName) {
                ++hintButtons_;
                Point p = placed.apply(0, 0);
                if (std::fabs(p.x - kHintButtonX) < 0.5f && std::fabs(p.y - kHintButtonY) < 0.5f) ++hintInPlace_;
            }
            if (const Symbol* child = library_.find(placement.symbol)) visit(*child, placed, FrameSpan{1, 1}, depth + 1);
        }
    }

    // The close-up's own titles on the frames a child stands, against the child's.
    void findTitlesOverOwn(const Symbol& closeUp) {
        for (const Placement& placement : closeUp.placements) {
            if (!spansMeet(placement.frames, band_.frames)) continue;
            ownTitles_.clear();
            for (const Shape& shape : closeUp.shapes)
                if (isTitle(shape, Affine{}, band_.frames) && spansMeet(shape.frames, placement.frames))
                    ownTitles_.push_back(placedBox(shape, Affine{}));
            const Symbol* child = library_.find(placement.symbol);
            if (ownTitles_.empty() || !child) continue;
            Affine placed = Affine::of(placement.transformAt(placement.keys.front().frame));
            if (coversOwnTitleBadly(*child, placed, 0)) titlesOverOwn_.push_back(child->name);
        }
    }

    // On any of its frames, a symbol drawing a title in the band must first
    // draw an opaque band over the close-up's own title.
    bool coversOwnTitleBadly(const Symbol& symbol, const Affine& at, int depth) {
        if (depth > kDeepest) return false;
        for (int frame = 1; frame <= symbol.frameCount; ++frame) {
            bool banded = false;
            for (const Shape& shape : symbol.shapes) {
                if (!shape.frames.contains(frame)) continue;
                if (opaqueBand(shape) && coversOwnTitles(placedBox(shape, at))) banded = true;
                if (isTitle(shape, at, {frame, frame}) && !banded) return true;
            }
            for (const Placement& placement : symbol.placements) {
                if (!placement.frames.contains(frame)) continue;
                const Symbol* child = library_.find(placement.symbol);
                Affine placed = at.then(Affine::of(placement.transformAt(placement.keys.front().frame)));
                if (child && !banded && coversOwnTitleBadly(*child, placed, depth + 1)) return true;
            }
        }
        return false;
    }

    bool coversOwnTitles(const Area& area) const {
        for (const Area& title : ownTitles_)
            if (!title.within(area)) return false;
        return true;
    }

    const ArtLibrary& library_;
    const TitleBand& band_;
    int titles_ = 0, hintButtons_ = 0, hintInPlace_ = 0;
    std::vector<int> untitled_, unhinted_, hintAside_;
    std::vector<Area> ownTitles_;
    std::vector<std::string> titlesOverOwn_;
};

// The hotspots of every room view, main or nested: symbols placed as
// `m<N>` in a symbol that is placed as a view; in file order, for steady messages.
std::vector<const Symbol*> roomViewHotspots(const ArtLibrary& library) {
    std::set<const Symbol*> hotspots;
    for (const auto& entry : library.all())
        for (const Placement& placement : entry.second->placements) {
            const Symbol* view = placement.name == kRoomViewName ? library.find(placement.symbol) : nullptr;
            if (!view) continue;
            for (const Placement& spot : view->placements)
                if (const Symbol* hotspot = library.find(spot.symbol); hotspot && isHotspotName(spot.name))
                    hotspots.insert(hotspot);
        }
    std::vector<const Symbol*> ordered(hotspots.begin(), hotspots.end());
    std::sort(ordered.begin(), ordered.end(), [](const Symbol* a, const Symbol* b) {
        return std::tie(a->sourceFile, a->name) < std::tie(b->sourceFile, b->name);
    });
    return ordered;
}

}  // namespace

std::vector<HouseRuleFault> closeUpFaults(const ArtLibrary& library) {
    std::vector<HouseRuleFault> faults;
    auto fault = [&](const Symbol& s, const std::string& field, const std::string& problem) {
        faults.push_back({s.sourceFile, s.name, field, problem});
    };
    for (const Symbol* hotspot : roomViewHotspots(library)) {
        if (hotspot->frameCount < 2) continue;  // a spot with no close-up
        if (!hotspot->titleBand) {
            fault(*hotspot, "titleBand", "a close-up of a room view has no title band");
            continue;
        }
        CloseUpLook look(library, *hotspot);
        if (!look.untitledFrames().empty())
            fault(*hotspot, "titleBand", "no title stands in the close-up's title band on frame " +
                                             std::to_string(look.untitledFrames().front()));
        if (!look.framesWithoutHintButton().empty())
            fault(*hotspot, "children", "the close-up places no hint button \"" + std::string(kHintButtonName) +
                                            "\" on frame " + std::to_string(look.framesWithoutHintButton().front()));
        if (!look.framesWithHintButtonAside().empty())
            fault(*hotspot, "children", "the close-up's hint button is not at the top right corner on frame " +
                                            std::to_string(look.framesWithHintButtonAside().front()));
        for (const std::string& child : look.titlesOverOwn())
            fault(*hotspot, "children", "\"" + child + "\" stands a title over the close-up's own without a band below it");
    }
    return faults;
}

}  // namespace rt
