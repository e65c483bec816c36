// Every puzzle of the house, one line each: PUZZLE(Name) calls the
// `registerName(rt::ClassRegistry&)` that the puzzle's own .cpp defines.

#include "puzzles/registry.h"
#include "shell/class_binding.h"

// Keeps one list of puzzle names and expands it twice through a macro passed in as PUZZLE: first
// into function declarations, then into calls that hand one shared class registry to each puzzle.
// Both expansions read the same list, so a call can't lack its declaration. Each entry needs a
// trailing backslash, or the list ends there.
#define SIXROOMS_PUZZLES(PUZZLE) \
    PUZZLE(Box)                  \
    PUZZLE(BulbFitting)          \
    PUZZLE(ButtonPanel)          \
    PUZZLE(CandleFitting)        \
    PUZZLE(ChainAndSteps)        \
    PUZZLE(ClueClips)            \
    PUZZLE(ColourSlots)          \
    PUZZLE(CottonClue)           \
    PUZZLE(CrankWheel)           \
    PUZZLE(CubeSlots)            \
    PUZZLE(Desk)                 \
    PUZZLE(DialLocks)            \
    PUZZLE(DrumSpot)             \
    PUZZLE(ExitDoor)             \
    PUZZLE(Flowers)              \
    PUZZLE(GlobeStand)           \
    PUZZLE(HandleClues)          \
    PUZZLE(HandleFitting)        \
    PUZZLE(HiddenObjects)        \
    PUZZLE(HorseTiles)           \
    PUZZLE(InnerDoor)            \
    PUZZLE(KnifeSlot)            \
    PUZZLE(LampDoor)             \
    PUZZLE(LeafPicture)          \
    PUZZLE(LionCabinet)          \
    PUZZLE(LionFigures)          \
    PUZZLE(Machine)              \
    PUZZLE(MemoryLights)         \
    PUZZLE(NineButtonDoor)       \
    PUZZLE(OrderPanel)           \
    PUZZLE(PageCounters)         \
    PUZZLE(PenknifeFittings)     \
    PUZZLE(SecondPaper)          \
    PUZZLE(ShelfRows)            \
    PUZZLE(Statues)              \
    PUZZLE(StoneSockets)         \
    PUZZLE(SunPedestal)          \
    PUZZLE(Swing)                \
    PUZZLE(TapPanels)            \
    PUZZLE(ThreeDigitClue)       \
    PUZZLE(WheelMachine)         \
    PUZZLE(WordClue)             \
    /* end of the list */

namespace game {

// Pastes the name onto "register", so Flowers becomes registerFlowers; a listed name with no such
// definition fails at link time.
#define SIXROOMS_DECLARE_PUZZLE(name) void register##name(rt::ClassRegistry& puzzles);
// Expanded inside namespace game, so the declarations match the definitions there.
SIXROOMS_PUZZLES(SIXROOMS_DECLARE_PUZZLE)
#undef SIXROOMS_DECLARE_PUZZLE

void registerPuzzleClasses(rt::ClassRegistry& classes) {
// Uses the enclosing function's `classes`, so it works only in this body.
#define SIXROOMS_REGISTER_PUZZLE(name) register##name(classes);
    // Calls run in list order, registerBox first and registerWordClue last.
    SIXROOMS_PUZZLES(SIXROOMS_REGISTER_PUZZLE)
#undef SIXROOMS_REGISTER_PUZZLE
}

}  // namespace game
