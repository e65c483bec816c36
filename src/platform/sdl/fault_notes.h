#pragma once
// The window's side of a fault in the art: written down once per message,
// and the game plays on (the tests and the driver stop at the first).

#include <functional>
#include <ostream>
#include <set>
#include <string>

namespace desktop {

class FaultNotes {
public:
    explicit FaultNotes(std::ostream& log) : log_(log) {}

    // Runs `step`; an rt::ArtFault it throws is noted and goes no further.
    // Other exceptions pass through.
    void run(const std::function<void()>& step);

private:
    std::ostream& log_;
    std::set<std::string> noted_;
};

}  // namespace desktop
