/*
 * Passes one class registry first to the lock and panel binder, then to the door binder.
 */
#include "shell/class_binding.h"
#include "puzzles/dial_locks/lock_and_panel_classes.h"
#include "puzzles/doors/door_classes.h"

namespace game {

void registerPuzzleClasses(rt::ClassRegistry& classes) {
    registerLockAndPanelClasses(classes);
    registerDoorClasses(classes);
}

}  // namespace game
