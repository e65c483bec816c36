// Three of the five lion figures the cabinet's slots take, lying in the
// house: in the machine's close-up of the living room (with its look in the
// room), in the library's tall cabinet, and beside the vase. Each joins the
// one stack of lion figures in the bar.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

// A lion figure `pt` on the pick-up frame of a clip.
void lionFigure(rt::Clip& clip, Flag taken) { stackPickUpSpot(clip, {"pt", taken, Item::LionFigure}); }

// Content of a close-up: it has no stop of its own.
class LyingLion final : public GameClip {
public:
    LyingLion(const rt::ClipInit& init, Flag taken) : GameClip(init) {
        onFrame(1, [this, taken] { lionFigure(*this, taken); });
    }
};

// The library cabinet's nested hotspot: the figure lies in its close-up;
// in the view the niche is empty once it is taken (frame 3).
class CabinetLion final : public GameClip {
public:
    explicit CabinetLion(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { restore({{&V::lion_taken2, 3}}); });
        onFrame(2, [this] { stop(); });
        onFrame(2, [this] { lionFigure(*this, &V::lion_taken2); });
        onFrame(3, [this] { stop(); });
    }
};

// The living room's look of the figure: gone once it is taken.
class LionLook final : public GameClip {
public:
    explicit LionLook(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            if (rt::Clip* figure = child("pt")) figure->visible = !flags().lion_taken1;
        });
    }
};

}  // namespace

void registerLionFigures(rt::ClassRegistry& puzzles) {
    puzzles.bind<LyingLion>("Symbol233_149", &V::lion_taken1);
    puzzles.bind<LyingLion>("sfdsf_790", &V::lion_taken5);
    puzzles.bind<CabinetLion>("Symbol60_720");
    puzzles.bind<LionLook>("Symbol233_138");
}

}  // namespace game
