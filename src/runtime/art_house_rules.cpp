/*
 * Checks each symbol of an art library for its text sizes, colour marks and title band, then
 * appends the faults found in close-ups. The constructor turns the library's placements around, so
 * a symbol's parents can be found from its name, and the checks then run symbol by symbol in file
 * order. Scales are worked out by recursion up through the parents, marks and bounds by recursion
 * down through the children. Each result is kept per symbol, as a symbol may be reached by many
 * ways. The recursion has no depth limit: it ends because art cannot place itself.
 */
#include "runtime/art_house_rules.h"

#include "runtime/art_close_up_rules.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

namespace rt {

namespace {

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;

    // The first point sets all four edges; without that the zero defaults would stretch every box
    // to the origin.
    void add(float x, float y) {
        if (empty) left = right = x, top = bottom = y, empty = false;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
    // Strict comparisons, so a box that only touches the band's edge does not overlap it.
    bool overlaps(const TitleBand& band) const {
        return !empty && left < band.x + band.w && right > band.x && top < band.y + band.h && bottom > band.y;
    }
    // A layer as large as the view (a nested view, a backdrop) lies under the band, not in it.
    bool covers(const TitleBand& band) const {
        return !empty && left <= band.x && right >= band.x + band.w && top <= band.y && bottom >= band.y + band.h;
    }
};

Box shapeBox(const Shape& s) {
    Box b;
    if (s.kind == ShapeKind::Polygon || s.kind == ShapeKind::Line) {
        for (Point p : s.points) b.add(p.x, p.y);
    } else {
        // Adding both corners keeps the edges in order even if a width or height is negative.
        b.add(s.x, s.y), b.add(s.x + s.w, s.y + s.h);
    }
    return b;
}

// The scale a placement rests at: an animated one (a title zooming in) is
// read where its animation ends.
float restingScale(const Placement& placement) {
    Transform t = placement.transformAt(placement.keys.back().frame);
    // The smaller axis decides, since text squeezed either way is harder to read; the sign is
    // dropped, so a mirrored -1 counts as 1.
    return std::min(std::fabs(t.scaleX), std::fabs(t.scaleY));
}

std::string oneDecimal(float v) {
    // 13.96 rounds to 14, is spelled "14.000000" and is cut one digit after the point to "14.0".
    std::string text = std::to_string(std::round(v * 10) / 10);
    return text.substr(0, text.find('.') + 2);
}

bool spansMeet(const FrameSpan& a, const FrameSpan& b) { return a.first <= b.last && b.first <= a.last; }

class HouseRules {
public:
    explicit HouseRules(const ArtLibrary& library) : library_(library) {
        for (const auto& [name, symbol] : library.all())
            for (const Placement& placement : symbol->placements) placedIn_[placement.symbol].push_back(
                {symbol.get(), &placement});
    }

    std::vector<HouseRuleFault> run() {
        for (const Symbol* symbol : inFileOrder()) {
            checkTextSizes(*symbol);
            checkColourMarks(*symbol);
            checkTitleBand(*symbol);
        }
        // The list is moved out, so an instance is good for one run.
        return std::move(faults_);
    }

private:
    struct Use {
        const Symbol* parent;
        const Placement* placement;
    };

    std::vector<const Symbol*> inFileOrder() const {
        std::vector<const Symbol*> symbols;
        for (const auto& entry : library_.all()) symbols.push_back(entry.second.get());
        std::sort(symbols.begin(), symbols.end(), [](const Symbol* a, const Symbol* b) {
            return std::tie(a->sourceFile, a->name) < std::tie(b->sourceFile, b->name);
        });
        return symbols;
    }

    void fault(const Symbol& symbol, const std::string& field, const std::string& problem) {
        faults_.push_back({symbol.sourceFile, symbol.name, field, problem});
    }

    static bool tagged(const Symbol& symbol, const std::string& tag) {
        return std::find(symbol.tags.begin(), symbol.tags.end(), tag) != symbol.tags.end();
    }

    // The largest scale the art draws the symbol at on the stage, at rest:
    // a small copy (a room view's look of what its close-up shows) repeats
    // what is readable elsewhere.
    float drawnScale(const Symbol& symbol) {
        auto known = scale_.find(&symbol);
        if (known != scale_.end()) return known->second;
        float largest = 1;
        auto uses = placedIn_.find(symbol.name);
        // A symbol that nothing places counts as drawn at its own size. Otherwise the search
        // starts from 0, so uses that all shrink it give a scale below 1: placed at 0.5 in a
        // parent drawn at 1, and at 0.8 in a parent drawn at 0.5, it gets max(0.5, 0.4) = 0.5.
        if (uses != placedIn_.end()) {
            largest = 0;
            for (const Use& use : uses->second)
                largest = std::max(largest, drawnScale(*use.parent) * restingScale(*use.placement));
        }
        return scale_[&symbol] = largest;
    }

    void checkTextSize(const Symbol& symbol, float size, const std::string& field) {
        float least = tagged(symbol, "clue") ? kSmallestClueText : kSmallestText;
        float drawn = size * drawnScale(symbol);
        // The small allowance keeps float rounding from failing text that is exactly at the limit.
        // Size 20 at scale 0.6 is drawn 12 high and fails the 14 limit.
        if (drawn + 1e-3f < least)
            fault(symbol, field, "text drawn " + oneDecimal(drawn) + " px high is below the least of " +
                                     oneDecimal(least) + " px");
    }

    void checkTextSizes(const Symbol& symbol) {
        for (std::size_t i = 0; i < symbol.shapes.size(); ++i)
            if (symbol.shapes[i].kind == ShapeKind::Text)
                checkTextSize(symbol, symbol.shapes[i].fontSize, "shapes[" + std::to_string(i) + "].size");
        for (std::size_t i = 0; i < symbol.texts.size(); ++i)
            checkTextSize(symbol, symbol.texts[i].fontSize, "texts[" + std::to_string(i) + "].size");
    }

    bool placesMark(const Symbol& symbol) {
        auto known = marked_.find(&symbol);
        if (known != marked_.end()) return known->second;
        bool found = false;
        for (const Placement& placement : symbol.placements) {
            const Symbol* placed = library_.find(placement.symbol);
            // The name's start is enough for a mark, at any depth of nesting; the placed symbol
            // need not be in the library.
            if (placement.symbol.rfind(kColourMarkPrefix, 0) == 0 || (placed && placesMark(*placed))) found = true;
        }
        return marked_[&symbol] = found;
    }

    void checkColourMarks(const Symbol& symbol) {
        if (tagged(symbol, "colour-clue") && !placesMark(symbol))
            fault(symbol, "tags", "a colour clue places no colour mark (a symbol named " +
                                      std::string(kColourMarkPrefix) + "...)");
    }

    // Where a symbol draws, in its own coordinates, on any frame; its static
    // texts left out, since a title is what belongs in a title band.
    Box bounds(const Symbol& symbol) {
        auto known = bounds_.find(&symbol);
        if (known != bounds_.end()) return known->second;
        Box box;
        for (const Shape& shape : symbol.shapes) {
            if (shape.kind == ShapeKind::Text) continue;
            Box b = shapeBox(shape);
            if (!b.empty) box.add(b.left, b.top), box.add(b.right, b.bottom);
        }
        for (const TextFieldDef& text : symbol.texts) box.add(text.x, text.y), box.add(text.x + text.w, text.y + text.h);
        for (const Placement& placement : symbol.placements) {
            const Symbol* placed = library_.find(placement.symbol);
            Box inner = placed ? placedBounds(*placed, placement) : Box{};
            // Empty boxes are skipped, or their zero edges would pull the origin into the bounds.
            if (!inner.empty) box.add(inner.left, inner.top), box.add(inner.right, inner.bottom);
        }
        return bounds_[&symbol] = box;
    }

    // The placed symbol's bounds where its first keyframe puts it.
    Box placedBounds(const Symbol& placed, const Placement& placement) {
        Box inner = bounds(placed), out;
        if (inner.empty) return out;
        Transform t = placement.transformAt(placement.keys.front().frame);
        float turn = t.rotation * 3.14159265f / 180, c = std::cos(turn), s = std::sin(turn);
        // All four corners are placed, since after a turn any of them may be the outermost. Each
        // is scaled, turned, then shifted: (10, 0) at scale 2, turned 90 degrees and placed at
        // (100, 50), lands on (100, 70).
        for (float x : {inner.left, inner.right})
            for (float y : {inner.top, inner.bottom}) {
                float sx = x * t.scaleX, sy = y * t.scaleY;
                out.add(t.x + sx * c - sy * s, t.y + sx * s + sy * c);
            }
        return out;
    }

    void checkTitleBand(const Symbol& symbol) {
        if (!symbol.titleBand) return;
        for (const Placement& placement : symbol.placements) {
            // Only named children are held to the band, and only if they stand on some of its
            // frames. Their bounds take in all frames of the child, so one that reaches into the
            // band on a single frame is still reported.
            if (placement.name.empty() || !spansMeet(placement.frames, symbol.titleBand->frames)) continue;
            const Symbol* placed = library_.find(placement.symbol);
            Box box = placed ? placedBounds(*placed, placement) : Box{};
            if (box.overlaps(*symbol.titleBand) && !box.covers(*symbol.titleBand))
                fault(symbol, "children[" + std::to_string(placement.listIndex) + "]",
                      "child \"" + placement.name + "\" reaches into the title band");
        }
    }

    const ArtLibrary& library_;
    std::unordered_map<std::string, std::vector<Use>> placedIn_;
    // Keyed by address, so the library must outlive this object and stay unchanged while it runs.
    std::unordered_map<const Symbol*, float> scale_;
    std::unordered_map<const Symbol*, bool> marked_;
    std::unordered_map<const Symbol*, Box> bounds_;
    std::vector<HouseRuleFault> faults_;
};

}  // namespace

std::string HouseRuleFault::message() const {
    return file + ": symbol \"" + symbol + "\": field \"" + field + "\": " + problem;
}

std::vector<HouseRuleFault> houseRuleFaults(const ArtLibrary& library) {
    std::vector<HouseRuleFault> faults = HouseRules(library).run();
    for (HouseRuleFault& f : closeUpFaults(library)) faults.push_back(std::move(f));
    return faults;
}

}  // namespace rt
