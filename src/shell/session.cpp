/*
 * Binds the clip classes first, then builds the stage over that registry; start() afterwards puts
 * the root symbol on it.
 */
#include "shell/session.h"

namespace game {

Session::Session(const rt::ArtLibrary& art, platform::Services& services) {
    registerGameClasses(classes_, services);
    stage_ = std::make_unique<rt::Stage>(art, classes_);
}

Session::~Session() = default;

void Session::start() { stage_->start(kRootSymbol); }

Inspectable* Session::game() { return dynamic_cast<Inspectable*>(&stage_->root()); }

}  // namespace game
