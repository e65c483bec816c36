/*
 * Resolves a path in two stages: segmentsOf splits and checks the whole text, then findClip takes
 * one step per segment from the root. A malformed path throws before any clip is visited, while a
 * well-formed one that leads nowhere comes back as a problem text, which requireClip turns into an
 * exception.
 */
#include "driver/clip_path.h"

#include <vector>

#include "driver/script_error.h"

namespace driver {

namespace {

std::vector<std::string> segmentsOf(const std::string& path) {
    if (path.empty()) throw ScriptError("empty path");
    std::vector<std::string> segments;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // A leading, trailing or doubled slash yields an empty segment and ends here, as does an
        // "@" without a name.
        if (segment.empty() || segment == "@") throw ScriptError("bad path " + path + ": empty segment");
        segments.push_back(std::move(segment));
        if (slash == std::string::npos) return segments;
        start = slash + 1;
    }
}

rt::Clip* firstOfSymbol(rt::Clip& top, const std::string& linkage) {
    std::vector<rt::Clip*> walk{&top};
    while (!walk.empty()) {
        rt::Clip* c = walk.back();
        walk.pop_back();
        if (c->linkageName() == linkage) return c;
        const auto& kids = c->children();
        // Pushed in reverse because the stack pops the last one first: children A, B go in as B,
        // A, so A and its whole subtree are searched before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) walk.push_back(it->get());
    }
    return nullptr;
}

rt::Clip* step(rt::Clip& from, const std::string& segment) {
    if (segment == ".") return &from;
    if (segment == "..") return from.parent();
    // The search includes the clip it starts from, so "@Name" can stay in place.
    if (segment[0] == '@') return firstOfSymbol(from, segment.substr(1));
    return from.child(segment);
}

std::string missing(const std::string& segment, const std::string& reached) {
    if (segment == "..") return reached + " has no parent";
    if (segment[0] == '@') return "no clip of symbol " + segment.substr(1) + " in " + reached;
    return "no child " + segment + " in " + reached;
}

}  // namespace

ClipLookup findClip(rt::Clip& root, const std::string& path) {
    rt::Clip* at = &root;
    std::string reached = ".";
    for (const std::string& segment : segmentsOf(path)) {
        rt::Clip* next = step(*at, segment);
        // For "a/b/c" with c absent, the text reads "nothing at a/b/c: no child c in a/b".
        if (!next) return {nullptr, "nothing at " + path + ": " + missing(segment, reached)};
        at = next;
        reached = reached == "." ? segment : reached + "/" + segment;
    }
    return {at, ""};
}

rt::Clip& requireClip(rt::Clip& root, const std::string& path) {
    ClipLookup found = findClip(root, path);
    if (!found.clip) throw ScriptError(found.problem);
    return *found.clip;
}

}  // namespace driver
