/*
 * Registers the clip classes in a temporary registry and lists the bound names the art lacks.
 */
#include "game/needed_art.h"

#include <algorithm>

#include "game/make_game.h"

namespace game {

std::vector<std::string> missingBoundSymbols(const rt::ArtLibrary& art) {
    rt::ClassRegistry classes;
    platform::Services unused;  // bound by reference, never called here
    registerGameClasses(classes, unused);
    std::vector<std::string> missing;
    for (const auto& [name, factory] : classes.all())
        if (!art.find(name)) missing.push_back(name);
    // Sorting makes the result independent of the registry's own order.
    std::sort(missing.begin(), missing.end());
    return missing;
}

}  // namespace game
