#pragma once
// The art symbols the game's code needs by name: each clip class is bound to
// one. Nothing in the art may refer to some of them (the connectivity check,
// the locked animations), so a missing art file would go unnoticed until
// play needs it; the program checks them at start.

#include <string>
#include <vector>

#include "runtime/art_model.h"

namespace game {

// The symbols a clip class of the game is bound to that `art` lacks, by name.
std::vector<std::string> missingBoundSymbols(const rt::ArtLibrary& art);

}  // namespace game
