#pragma once
// Making the game for a stage, for its host: the clip classes bound to the
// art, and the game put in the stage's context before the stage starts.

#include <memory>

#include "platform/services.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"
#include "shell/inspectable.h"

namespace game {

// Binds every clip class of the game to its art symbol, the root "Ads" included.
void registerGameClasses(rt::ClassRegistry& classes, platform::Services& services);

// The game of `stage`, set as its context; it must outlive the stage's clips.
std::unique_ptr<Inspectable> makeGame(rt::Stage& stage, platform::Services& services);

}  // namespace game
