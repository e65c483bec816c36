// The two statues of the gallery ("f4" m2 and m3): five segments each,
// turned by tapping; a statue is set when exactly its right segments are
// turned and the cups lock has shown how. Each tap is judged 700 ms later.

#include <functional>
#include <vector>

#include "kit/game_clip.h"
#include "puzzles/common/clue_marker.h"
#include "puzzles/common/turning_segments.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

constexpr int kSegments = 5;
constexpr double kCheckDelayMs = 700;
constexpr int kFound = 1;   // a segment as found
constexpr int kTurned = 9;  // a segment turned over
constexpr int kSetFrame = 2;

struct StatueMember {
    Flag set;
    std::vector<int> targets;  // the frame of d1..d5
};

const StatueMember kFirstStatue{&V::statue_used1, {kTurned, kFound, kTurned, kTurned, kFound}};
const StatueMember kSecondStatue{&V::statue_used2, {kFound, kTurned, kTurned, kTurned, kTurned}};

class Statue final : public GameClip {
public:
    Statue(const rt::ClipInit& init, const StatueMember& member)
        : GameClip(init),
          member_(member),
          segments_(*this, kSegments, kCheckDelayMs, [this] { check(); }),
          marker_(*this, {&V::statue_seen}) {
        onFrame(1, [this] { showPuzzle(); });
        onFrame(kSetFrame, [this] { stop(); });
    }

private:
    void showPuzzle() {
        stop();
        marker_.show();
        if (flags().*member_.set) {
            gotoAndStop(kSetFrame);
            return;
        }
        segments_.arm();
    }

    void check() {
        if (!segments_.showFrames(member_.targets) || !marker_.admits()) return;
        flags().*member_.set = true;
        segments_.disarm();
        gotoAndStop(kSetFrame);
    }

    const StatueMember& member_;
    TurningSegments segments_;
    ClueMarker marker_;
};

// A statue as the room shows it: 1 as found, 2 its close-up, 3 set.
class StatueLook final : public GameClip {
public:
    StatueLook(const rt::ClipInit& init, Flag set) : GameClip(init), set_(set) {
        onFrame(1, [this] { restore({{set_, 3}}); });
        onFrame(2, [this] { stop(); });
        onFrame(3, [this] { stop(); });
    }

private:
    Flag set_;
};

}  // namespace

void registerStatues(rt::ClassRegistry& puzzles) {
    puzzles.bind<Statue>("Symbol145_992", std::cref(kFirstStatue));
    puzzles.bind<Statue>("Symbol148_1000", std::cref(kSecondStatue));
    puzzles.bind<StatueLook>("Symbol144_991", &V::statue_used1);
    puzzles.bind<StatueLook>("Symbol147_999", &V::statue_used2);
}

}  // namespace game
