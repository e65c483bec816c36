#pragma once
// The marker hh of a lock or panel that opens only once its clue has been
// seen. It shows exactly that condition, every flag of it: frame 1 reads
// "clue not found yet: this lock will not open", frame 2 "clue found". While
// the lock shows it, the marker follows the flags as they change (a clue
// seen in the same view), and a right entry made before the clue is refused
// on the marker's dark lamp: the lock stays shut and the caption tells why.

#include <vector>

#include "kit/patterns.h"
#include "runtime/clip.h"

namespace game {

class ClueMarker {
public:
    static constexpr int kNotFoundFrame = 1;
    static constexpr int kFoundFrame = 2;

    // `lock` is the clip whose child hh is the marker, on the frames that
    // show it; `clues` the flags its opening waits for.
    ClueMarker(rt::Clip& lock, std::vector<Flag> clues);

    // Every clue flag is set: the lock may open.
    bool found() const;
    // The lock shows its marker now (the art must place it, unless the lock
    // waits for no clue): it tells the condition and follows it until the
    // clue is found.
    void show();
    // A right entry was made: true when the clue is found; otherwise the
    // marker refuses it visibly and the entry must not count.
    bool admits();

private:
    void follow();

    rt::Clip& lock_;
    std::vector<Flag> clues_;
};

}  // namespace game
