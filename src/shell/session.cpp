#include "shell/session.h"

#include "game/make_game.h"

namespace game {

Session::Session(const rt::ArtLibrary& art, platform::Services& services) {
    registerGameClasses(classes_, services);
    stage_ = std::make_unique<rt::Stage>(art, classes_);
    game_ = makeGame(*stage_, services);
}

Session::~Session() = default;

void Session::start() { stage_->start(kRootSymbol); }

}  // namespace game
