#pragma once
// Builds small art libraries in code and runs a stage on them, logging what
// the clip classes' frame actions do.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/class_registry.h"
#include "runtime/stage.h"

namespace testing_rt {

inline rt::Shape box(float x, float y, float w, float h) {
    rt::Shape s;
    s.kind = rt::ShapeKind::Rect;
    s.x = x, s.y = y, s.w = w, s.h = h;
    s.fill = rt::Color{200, 50, 50, 255};
    s.frames = {1, 1000};
    return s;
}

inline rt::Placement place(std::string name, std::string symbol, int first, int last, int depth,
                           float x = 0, float y = 0) {
    rt::Placement p;
    p.name = std::move(name);
    p.symbol = std::move(symbol);
    p.frames = {first, last};
    p.depth = depth;
    rt::Keyframe k;
    k.frame = first;
    k.x = x, k.y = y;
    p.keys.push_back(k);
    return p;
}

// A symbol of `frames` frames that draws one square at its origin.
inline rt::Symbol square(const std::string& name, int frames, float size = 10) {
    rt::Symbol s;
    s.name = name;
    s.frameCount = frames;
    s.shapes.push_back(box(0, 0, size, size));
    return s;
}

// A child on every frame at (x, y).
inline rt::Placement at(const std::string& name, const std::string& symbol, float x, float y, int depth) {
    return place(name, symbol, 1, 1000, depth, x, y);
}

// A close-up whose frame actions a test writes: it plays on through the
// frames in `playsOn` and stops on every other.
class ScriptedClip : public rt::Clip {
public:
    static inline std::function<void(rt::Clip&, int)> onFrame;
    static inline std::vector<int> playsOn = {2, 3};
    explicit ScriptedClip(const rt::ClipInit& init) : Clip(init) {
        for (int f = 1; f <= totalFrames(); ++f)
            frameAction(f, [this, f] {
                if (std::find(playsOn.begin(), playsOn.end(), f) == playsOn.end()) stop();
                if (onFrame) onFrame(*this, f);
            });
    }
};

// A clip class that logs "name:frame" as each frame action runs; a test may
// add more to a frame through `also`.
class Logged : public rt::Clip {
public:
    Logged(const rt::ClipInit& init, std::vector<std::string>& log) : Clip(init), log_(log) {
        for (int f = 1; f <= totalFrames(); ++f)
            frameAction(f, [this, f] {
                log_.push_back(name() + ":" + std::to_string(f));
                if (f < static_cast<int>(also.size()) && also[f]) also[f](*this);
            });
    }
    std::vector<std::function<void(Logged&)>> also;

private:
    std::vector<std::string>& log_;
};

struct StageFixture {
    rt::ArtLibrary art;
    rt::ClassRegistry classes;
    std::vector<std::string> log;
    std::unique_ptr<rt::Stage> stage;
    // Extra per-frame steps for instances of a symbol, applied as they are made.
    std::map<std::string, std::vector<std::function<void(Logged&)>>> steps;

    rt::Symbol& symbol(const std::string& name, int frames, bool withClass = true) {
        rt::Symbol s;
        s.name = name;
        s.frameCount = frames;
        s.shapes.push_back(box(0, 0, 10, 10));
        rt::Symbol& added = art.add(std::move(s));
        if (withClass)
            classes.bind(name, [this, name](const rt::ClipInit& init) {
                auto c = std::make_shared<Logged>(init, log);
                c->also = steps[name];
                return c;
            });
        return added;
    }
    void onFrame(const std::string& symbolName, int frame, std::function<void(Logged&)> step) {
        auto& v = steps[symbolName];
        if (static_cast<int>(v.size()) <= frame) v.resize(frame + 1);
        v[frame] = std::move(step);
    }
    void start(const std::string& root) {
        stage = std::make_unique<rt::Stage>(art, classes);
        stage->start(root);
    }
    rt::Clip& root() { return stage->root(); }
};

}  // namespace testing_rt
