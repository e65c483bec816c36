#include "runtime/picture_watch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "runtime/hit_test.h"

namespace rt {

namespace {

// Feathered edges reach a pixel past a shape's outline; a little more keeps
// rounding on either side of the box.
constexpr float kEdgeReach = 3;
// Beyond this many separate regions their union is drawn instead.
constexpr std::size_t kMostRegions = 6;
// Beyond this many changed boxes they are not sorted into regions at all.
constexpr std::size_t kMostBoxesToSort = 48;

class Fingerprint {
public:
    explicit Fingerprint(std::uint64_t seed = 1469598103934665603ull) : h_(seed) {}
    Fingerprint& bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
        return *this;
    }
    template <class T> Fingerprint& add(const T& v) { return bytes(&v, sizeof v); }
    Fingerprint& add(std::string_view s) { return add(s.size()).bytes(s.data(), s.size()); }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_;
};

Box padded(const Box& b, float by) {
    if (b.empty()) return b;
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

// Text is laid out by the font: allow for a line wider than its box and
// for more lines than the box is tall.
Box textBox(std::string_view text, float x, float y, float w, float h, float size) {
    float width = static_cast<float>(text.size()) * size * 0.75f;
    float lines = 1 + static_cast<float>(std::count(text.begin(), text.end(), '\n')) + width / std::max(w, 1.f);
    float spill = std::max(0.f, width - w);
    return {x - spill - size, y - size, x + w + spill + size, y + std::max(h, lines * size * 1.5f) + size};
}

Box shapeBox(const Shape& s) {
    Box box;
    if (s.kind == ShapeKind::Text) return textBox(s.text, s.x, s.y, s.w, s.h, s.fontSize);
    if (s.points.empty()) {
        box.add(Point{s.x, s.y});
        box.add(Point{s.x + s.w, s.y + s.h});
    } else {
        for (Point p : s.points) box.add(p);
    }
    box = padded(box, s.stroke ? s.strokeWidth : 0);
    if (s.shadow) {
        Box shadow = padded(box, s.shadow->blur);
        box.add(Box{shadow.left + s.shadow->dx, shadow.top + s.shadow->dy, shadow.right + s.shadow->dx,
                    shadow.bottom + s.shadow->dy});
    }
    return box;
}

Box ownLocalBox(const Clip& c) {
    if (const TextFieldDef* f = c.textDef()) return textBox(c.text, f->x, f->y, f->w, f->h, f->fontSize);
    Box box;
    if (c.symbol())
        for (const Shape& s : c.symbol()->shapes)
            if (s.frames.contains(c.currentFrame())) box.add(shapeBox(s));
    for (const PlacedBitmap& b : c.bitmaps)
        if (b.picture && !b.picture->empty())
            box.add(Box{b.x, b.y, b.x + static_cast<float>(b.picture->width()), b.y + static_cast<float>(b.picture->height())});
    return box;
}

// Which bitmaps a clip shows, in which version, where.
std::uint64_t bitmapsOf(const Clip& c, std::uint64_t seed) {
    Fingerprint f(seed);
    for (const PlacedBitmap& b : c.bitmaps) {
        f.add(b.picture ? b.picture->identity() : 0).add(b.picture ? b.picture->version() : 0);
        f.add(b.x).add(b.y).add(b.smooth);
    }
    return f.value();
}

float largestScale(const Matrix& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

// How far the clip's own filters spread copies of it, in stage units.
float filterReach(const Clip& c, const Matrix& parentToStage) {
    float reach = 0;
    for (const Filter& f : c.filters) reach = std::max(reach, std::max(f.blurX, f.blurY));
    return reach * largestScale(parentToStage);
}

std::uint64_t paintOf(const Clip& c, std::uint64_t inherited) {
    Fingerprint f(inherited);
    f.add(c.alpha).add(c.brightness);
    for (const Filter& filter : c.filters)
        f.add(filter.kind).add(filter.color).add(filter.blurX).add(filter.blurY).add(filter.strength);
    return f.value();
}

// Which of its symbol's shapes a clip draws: frames that share their shapes look the same.
std::uint64_t shapesShown(const Clip& c) {
    Fingerprint f;
    if (c.symbol()) {
        const std::vector<Shape>& shapes = c.symbol()->shapes;
        for (std::size_t i = 0; i < shapes.size(); ++i)
            if (shapes[i].frames.contains(c.currentFrame())) f.add(i);
    }
    return f.value();
}

bool touches(const Box& a, const Box& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

float area(const Box& b) { return (b.right - b.left) * (b.bottom - b.top); }

Box unionOf(Box a, const Box& b) {
    a.add(b);
    return a;
}

// Joins the two boxes whose union adds the least area to them.
void joinClosestPair(std::vector<Box>& boxes) {
    std::size_t bestI = 0, bestJ = 1;
    float bestGrowth = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            float growth = area(unionOf(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
            if (growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
        }
    boxes[bestI].add(boxes[bestJ]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestJ));
}

// Overlapping boxes become one; beyond a few, the closest are joined, and
// beyond many (snow, say) all become their union.
std::vector<Box> merged(std::vector<Box> boxes) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !joined; ++j)
                if (touches(boxes[i], boxes[j])) {
                    boxes[i].add(boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
    if (boxes.size() > kMostBoxesToSort) {
        Box all;
        for (const Box& b : boxes) all.add(b);
        return {all};
    }
    while (boxes.size() > kMostRegions) joinClosestPair(boxes);
    return boxes;
}

}  // namespace

PictureChange PictureWatch::look(const Clip& root) {
    ++look_;
    drawn_ = 0;
    firstChange_ = std::numeric_limits<std::uint64_t>::max();
    firstChanged_ = nullptr;
    changeAwaitsClip_ = false;
    lastChange_ = 0;
    lastChanged_ = nullptr;
    std::vector<Box> changed;
    visit(root, {}, changed);
    for (auto it = seen_.begin(); it != seen_.end();) {
        if (it->second.look == look_) {
            ++it;
            continue;
        }
        changed.push_back(it->second.own);  // gone from the picture
        it = seen_.erase(it);
    }
    PictureChange change;
    whole_ = forgotten_;
    if (forgotten_) {
        forgotten_ = false;
        change.whole = true;
        return change;
    }
    Box stage{0, 0, static_cast<float>(kStageWidth), static_cast<float>(kStageHeight)};
    for (const Box& b : changed) {
        Box on = b.intersect(stage);
        if (!on.empty()) change.regions.push_back(on);
    }
    change.regions = merged(std::move(change.regions));
    return change;
}

void PictureWatch::forget() {
    forgotten_ = true;
    seen_.clear();
}

const Box* PictureWatch::drawnBounds(const Clip& c) const {
    auto it = seen_.find(&c);
    return it == seen_.end() || it->second.all.empty() ? nullptr : &it->second.all;
}

bool PictureWatch::unchangedBefore(const Clip& c) const {
    auto it = seen_.find(&c);
    return !whole_ && it != seen_.end() && it->second.look == look_ && firstChange_ >= it->second.order;
}

bool PictureWatch::unchangedAfter(const Clip& c) const {
    auto it = seen_.find(&c);
    return !whole_ && it != seen_.end() && it->second.look == look_ && lastChange_ <= it->second.order;
}

std::optional<std::uint64_t> PictureWatch::placeOf(const Clip& c) const {
    auto it = seen_.find(&c);
    if (it == seen_.end() || it->second.look != look_) return std::nullopt;
    return it->second.order;
}

const Box* PictureWatch::ownBounds(const Clip& c) const {
    auto it = seen_.find(&c);
    return it == seen_.end() || it->second.own.empty() ? nullptr : &it->second.own;
}

void PictureWatch::noteLastChange(std::uint64_t order, const Clip* c) {
    if (order < lastChange_) return;
    lastChange_ = order;
    if (c) lastChanged_ = c;
}

void PictureWatch::noteChange(std::uint64_t order, const Clip* c) {
    if (order >= firstChange_) return;
    firstChange_ = order;
    firstChanged_ = c;
    changeAwaitsClip_ = !c;
}

// Children that only came, new to the picture, each tell of themselves where
// they are drawn; a child gone or moved in the order makes the parent changed.
PictureWatch::ChildrenNow PictureWatch::childrenAgainst(const std::vector<const Clip*>& before, const Clip& c) const {
    const std::vector<ClipPtr>& now = c.children();
    if (std::equal(before.begin(), before.end(), now.begin(), now.end(),
                   [](const Clip* was, const ClipPtr& is) { return was == is.get(); }))
        return ChildrenNow::Same;
    std::size_t kept = 0;
    for (const ClipPtr& child : now) {
        if (kept < before.size() && before[kept] == child.get()) ++kept;
        else if (seen_.contains(child.get())) return ChildrenNow::Changed;
    }
    return kept == before.size() ? ChildrenNow::OnlyCame : ChildrenNow::Changed;
}

Box PictureWatch::visit(const Clip& c, const Inherited& from, std::vector<Box>& changed) {
    // Drawn clips take odd places in drawing order, and a clip gone from the
    // picture the even place before the next one drawn.
    if (!c.visible || c.alpha <= 0) {
        if (seen_.contains(&c)) {
            noteChange(2 * drawn_, nullptr);
            noteLastChange(2 * drawn_, nullptr);
        }
        return {};
    }
    const std::uint64_t order = 2 * drawn_++ + 1;
    if (changeAwaitsClip_ && order == firstChange_ + 1) {
        firstChanged_ = &c;
        changeAwaitsClip_ = false;
    }
    Inherited mine{from.toStage * localMatrix(c), paintOf(c, from.paint), from.reach + filterReach(c, from.toStage)};
    std::uint64_t looks = Fingerprint(mine.paint)
                              .add(mine.toStage)
                              .add(c.symbol())
                              .add(shapesShown(c))
                              .add(c.textDef())
                              .add(c.textDef() ? std::string_view(c.text) : std::string_view())
                              .value();
    if (!c.bitmaps.empty()) looks = bitmapsOf(c, looks);
    auto [it, fresh] = seen_.try_emplace(&c);
    Seen& s = it->second;
    s.order = order;
    if (fresh || s.looks != looks) {
        noteChange(order, &c);
        noteLastChange(order, &c);
        changed.push_back(s.own);
        s.own = padded(ownLocalBox(c).transformed(mine.toStage), kEdgeReach + mine.reach);
        changed.push_back(s.own);
        s.looks = looks;
    }
    const ChildrenNow children = fresh ? ChildrenNow::Same : childrenAgainst(s.children, c);
    const bool reordered = children == ChildrenNow::Changed;
    if (reordered) {
        noteChange(order, &c);
        changed.push_back(s.all);
    }
    if (fresh || children != ChildrenNow::Same) {
        s.children.clear();
        for (const auto& child : c.children()) s.children.push_back(child.get());
    }
    s.look = look_;

    Box all = s.own;
    for (const auto& child : c.children()) all.add(visit(*child, mine, changed));
    s.all = all;  // entries of the table stay where they are as it grows
    if (reordered) {
        changed.push_back(all);
        noteLastChange(2 * drawn_, nullptr);  // a child may have gone from the end
    }
    return all;
}

}  // namespace rt
