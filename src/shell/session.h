#pragma once
// One run of the game: the clip classes bound to the art, the stage, and the
// game on it. The window and the headless driver each host one.

#include <memory>

#include "platform/services.h"
#include "runtime/art_model.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"
#include "shell/inspectable.h"

namespace game {

class Session {
public:
    static constexpr const char* kRootSymbol = "Ads";

    Session(const rt::ArtLibrary& art, platform::Services& services);
    ~Session();
    // Creates the root and runs its first frame: the program starts.
    void start();
    rt::Stage& stage() { return *stage_; }
    Inspectable* game() { return game_.get(); }

private:
    rt::ClassRegistry classes_;
    // Declared before the stage: the stage's clips go first.
    std::unique_ptr<Inspectable> game_;
    std::unique_ptr<rt::Stage> stage_;
};

}  // namespace game
