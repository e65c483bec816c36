/*
 * Runs a step and logs an art fault it throws, if inserting its message shows it is new.
 */
#include "platform/sdl/fault_notes.h"

#include "runtime/art_fault.h"

namespace desktop {

void FaultNotes::run(const std::function<void()>& step) {
    try {
        step();
    } catch (const rt::ArtFault& fault) {
        if (noted_.insert(fault.what()).second) log_ << "sixrooms: " << fault.what() << '\n';
    }
}

}  // namespace desktop
