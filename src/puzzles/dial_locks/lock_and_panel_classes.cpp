/*
 * Passes one class registry through the dial-lock, book and tap-panel registrations, so a caller
 * needn't know the three groups.
 */
#include "puzzles/dial_locks/lock_and_panel_classes.h"

#include "puzzles/books/book_classes.h"
#include "puzzles/dial_locks/dial_lock_classes.h"
#include "puzzles/tap_panels/tap_panel_classes.h"

namespace game {

void registerLockAndPanelClasses(rt::ClassRegistry& classes) {
    registerDialLockClasses(classes);
    registerBookClasses(classes);
    registerTapPanelClasses(classes);
}

}  // namespace game
