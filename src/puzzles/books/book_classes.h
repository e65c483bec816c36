#pragma once
// Binds the book-shelf clues (page counters and shelf rows) to their art.

#include "runtime/class_registry.h"

namespace game {

void registerBookClasses(rt::ClassRegistry& classes);

}  // namespace game
