/*
 * Ties both door clip classes to the symbol names under which the registry knows them.
 */
#include "puzzles/doors/door_classes.h"

#include "puzzles/doors/exit_door.h"
#include "puzzles/doors/inner_door.h"

namespace game {

void registerDoorClasses(rt::ClassRegistry& classes) {
    classes.bind<ExitDoor>("Symbol216_1094");
    classes.bind<InnerDoor>("Symbol35_554");
}

}  // namespace game
