#pragma once
// Binds puzzle clip classes to their art symbols. Each puzzle's .cpp defines
// one `void registerName(PuzzleRegistry&)`, listed once in registry.cpp.

#include <memory>
#include <string>

#include "runtime/class_registry.h"

namespace game {

class PuzzleRegistry {
public:
    explicit PuzzleRegistry(rt::ClassRegistry& classes) : classes_(classes) {}

    // Symbol `linkage` is built as a T from its ClipInit and `args`, which
    // are copied into the binding: pass a member table by std::cref.
    template <class T, class... Args>
    void bind(const std::string& linkage, Args... args) {
        classes_.bind(linkage, [args...](const rt::ClipInit& init) { return std::make_shared<T>(init, args...); });
    }

private:
    rt::ClassRegistry& classes_;
};

}  // namespace game
