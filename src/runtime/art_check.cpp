// checkArtLibrary: the rules that need a whole symbol or the whole library.

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "runtime/art_loader.h"

namespace rt {

namespace {

std::string spanText(const FrameSpan& span) {
    return std::to_string(span.first) + ".." + std::to_string(span.last);
}

std::string indexed(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// The error names the place in the art's own list when listIndex is known. A listIndex of 4 at
// position 2 gives "children[4]", while a negative one falls back to "children[2]".
std::string childField(const Placement& placement, std::size_t position) {
    return indexed("children", placement.listIndex >= 0 ? std::size_t(placement.listIndex) : position);
}

// Checks one symbol without looking at the symbols it places. The first broken rule throws, so
// later rules may rely on earlier ones. It keeps a reference, so the symbol must outlive the
// checker.
class SymbolChecker {
public:
    explicit SymbolChecker(const Symbol& symbol) : symbol_(symbol) {}

    void run() {
        // This comes first because the range checks below measure against 1..frameCount, which
        // holds no frame at all when the count is 0.
        if (symbol_.frameCount < 1) fail("frames", "a symbol has at least 1 frame");
        checkLabels();
        for (std::size_t i = 0; i < symbol_.shapes.size(); ++i)
            checkSpan(symbol_.shapes[i].frames, indexed("shapes", i) + ".frames");
        for (std::size_t i = 0; i < symbol_.texts.size(); ++i)
            checkSpan(symbol_.texts[i].frames, indexed("texts", i) + ".frames");
        for (std::size_t i = 0; i < symbol_.placements.size(); ++i)
            checkPlacement(symbol_.placements[i], childField(symbol_.placements[i], i));
        checkInstanceNames();
        if (symbol_.titleBand) checkSpan(symbol_.titleBand->frames, "titleBand.frames");
    }

private:
    [[noreturn]] void fail(const std::string& field, const std::string& problem) const {
        throw ArtError(symbol_.sourceFile, symbol_.name, field, problem);
    }

    std::string frameRange() const { return "1.." + std::to_string(symbol_.frameCount); }

    void checkLabels() const {
        std::unordered_map<int, const std::string*> labelOfFrame;
        for (const auto& [label, frame] : symbol_.labels) {
            std::string field = "labels." + label;
            if (frame < 1 || frame > symbol_.frameCount)
                fail(field, "label frame " + std::to_string(frame) + " is outside " + frameRange());
            // A frame may carry one label at most. The map keeps a pointer to the first label's
            // text inside symbol_.labels, so the message can quote both labels without copying
            // them.
            auto [it, fresh] = labelOfFrame.try_emplace(frame, &label);
            if (!fresh) fail(field, "frame " + std::to_string(frame) + " already has the label \"" + *it->second + "\"");
        }
    }

    // Both ends of a span are inclusive. With 10 frames, 1..10 and 4..4 pass, 5..11 is outside,
    // and 7..3 is reported as reversed before its range is looked at.
    void checkSpan(const FrameSpan& span, const std::string& field) const {
        if (span.first > span.last) fail(field, "frame span " + spanText(span) + " is reversed");
        if (span.first < 1 || span.last > symbol_.frameCount)
            fail(field, "frame span " + spanText(span) + " is outside " + frameRange());
    }

    void checkPlacement(const Placement& placement, const std::string& field) const {
        if (placement.symbol.empty()) fail(field + ".symbol", "a placement needs the name of the placed symbol");
        checkSpan(placement.frames, field + ".frames");
        // Code that reads keys.front() or keys.back() of a placement depends on this rule, since
        // both are undefined on an empty list.
        if (placement.keys.empty()) fail(field + ".keys", "a placement needs at least one keyframe");
        for (std::size_t k = 0; k < placement.keys.size(); ++k) {
            int frame = placement.keys[k].frame;
            std::string keyField = field + ".keys[" + std::to_string(k) + "].frame";
            if (!placement.frames.contains(frame))
                fail(keyField, "keyframe " + std::to_string(frame) + " is outside the span " + spanText(placement.frames));
            // Keyframes must rise strictly, so a repeated frame fails too: in a span 5..12, keys
            // at 5, 8, 8 stop at keys[2]. The first key need not sit on the span's first frame.
            if (k > 0 && frame <= placement.keys[k - 1].frame)
                fail(keyField, "keyframe " + std::to_string(frame) + " does not come after keyframe " +
                                   std::to_string(placement.keys[k - 1].frame));
        }
    }

    struct NamedEntry {
        FrameSpan frames;
        std::string field;
    };

    // Text fields and children share one namespace of instance names.
    void checkInstanceNames() const {
        std::unordered_map<std::string, std::vector<NamedEntry>> byName;
        for (std::size_t i = 0; i < symbol_.texts.size(); ++i)
            claim(byName, symbol_.texts[i].name, {symbol_.texts[i].frames, indexed("texts", i)}, ".field");
        for (std::size_t i = 0; i < symbol_.placements.size(); ++i) {
            const Placement& placement = symbol_.placements[i];
            if (!placement.name.empty())
                claim(byName, placement.name, {placement.frames, childField(placement, i)}, ".name");
        }
    }

    // Several entries may hold the same name as long as their frames never meet. Spans 1..5 and
    // 6..10 can share it, but 1..5 and 5..10 clash on 5..5. An entry is compared with every
    // earlier holder of the name and joins them only if none clashes.
    void claim(std::unordered_map<std::string, std::vector<NamedEntry>>& byName, const std::string& name,
               NamedEntry entry, const char* nameKey) const {
        std::vector<NamedEntry>& holders = byName[name];
        for (const NamedEntry& holder : holders) {
            // The later start and the earlier end bound the shared frames; a start past the end
            // means that there are none.
            FrameSpan common{std::max(holder.frames.first, entry.frames.first),
                             std::min(holder.frames.last, entry.frames.last)};
            if (common.first <= common.last)
                fail(entry.field + nameKey, "instance name \"" + name + "\" is also used by " + holder.field +
                                                " on frames " + spanText(common));
        }
        holders.push_back(std::move(entry));
    }

    const Symbol& symbol_;
};

// Depth-first walk over "places" links; a link back into the walk is a cycle.
class CycleFinder {
public:
    explicit CycleFinder(const ArtLibrary& library) : library_(library) {}

    // Walks everything the symbol places before marking it Done. While it is Open it also stands
    // on path_, and that is how a link back into the walk is told from a symbol merely placed
    // twice.
    void visit(const Symbol& symbol) {
        State& state = states_[&symbol];
        // A symbol shared by many parents is walked once; without this return, shared art would be
        // walked again for each use.
        if (state == State::Done) return;
        state = State::Open;
        path_.push_back(&symbol);
        for (std::size_t i = 0; i < symbol.placements.size(); ++i) {
            const Placement& placement = symbol.placements[i];
            const Symbol* placed = library_.find(placement.symbol);
            if (!placed)
                fail(symbol, placement, i, "places unknown symbol \"" + placement.symbol + "\"");
            // Must be tested before the recursive call, which would otherwise never end. If A
            // places B and B places A, the walk from A finds A still Open inside B and reports "A"
            // -> "B" -> "A".
            if (states_[placed] == State::Open) fail(symbol, placement, i, "symbol places itself: " + cycleTo(*placed));
            visit(*placed);
        }
        path_.pop_back();
        states_[&symbol] = State::Done;
    }

private:
    // New has to stay the first enumerator: looking up an unseen symbol in states_ creates its
    // entry with the value zero.
    enum class State { New, Open, Done };

    [[noreturn]] void fail(const Symbol& symbol, const Placement& placement, std::size_t position,
                           const std::string& problem) const {
        throw ArtError(symbol.sourceFile, symbol.name, childField(placement, position) + ".symbol", problem);
    }

    // The start must be on path_, as each Open symbol is. Names before it only led to the cycle
    // and are left out.
    std::string cycleTo(const Symbol& start) const {
        auto from = std::find(path_.begin(), path_.end(), &start);
        std::string text;
        for (auto it = from; it != path_.end(); ++it) text += "\"" + (*it)->name + "\" -> ";
        return text + "\"" + start.name + "\"";
    }

    const ArtLibrary& library_;
    std::unordered_map<const Symbol*, State> states_;
    std::vector<const Symbol*> path_;
};

// Messages should not depend on hash order: walk by file, then name.
std::vector<const Symbol*> inFileOrder(const ArtLibrary& library) {
    std::vector<const Symbol*> symbols;
    symbols.reserve(library.size());
    for (const auto& entry : library.all()) symbols.push_back(entry.second.get());
    // The name settles ties within one file, so the same art fails with the same first message on
    // every run.
    std::sort(symbols.begin(), symbols.end(), [](const Symbol* a, const Symbol* b) {
        return std::tie(a->sourceFile, a->name) < std::tie(b->sourceFile, b->name);
    });
    return symbols;
}

}  // namespace

// Throws at the first fault. Each symbol passes its own checks before any link is followed, so a
// bad span is reported ahead of an unknown symbol or a cycle. Once this returns, every placed name
// resolves and recursion over placements comes to an end.
void checkArtLibrary(const ArtLibrary& library) {
    std::vector<const Symbol*> symbols = inFileOrder(library);
    for (const Symbol* symbol : symbols) SymbolChecker(*symbol).run();
    CycleFinder cycles(library);
    for (const Symbol* symbol : symbols) cycles.visit(*symbol);
}

}  // namespace rt
