/*
 * Gathers the clip bindings of the game's folders into one registry and creates the Game, handed
 * out only as an Inspectable.
 */
#include "game/make_game.h"

#include "game/game.h"
#include "game/root_view.h"
#include "shell/class_binding.h"

namespace game {

void registerGameClasses(rt::ClassRegistry& classes, platform::Services& services) {
    registerRootView(classes);
    registerShellClasses(classes, services);
    registerWorldClasses(classes);
    registerInventoryClasses(classes);
    registerHelpClasses(classes);
    registerClockClasses(classes);
    registerPuzzleClasses(classes);
    registerAudioClasses(classes);
    registerAdvertClasses(classes);
    registerEffectClasses(classes, services);
}

// The Game constructor sets itself as the stage's context, so the caller only has to keep the
// result.
std::unique_ptr<Inspectable> makeGame(rt::Stage& stage, platform::Services& services) {
    return std::make_unique<Game>(stage, services);
}

}  // namespace game
