#pragma once
// Pointer events as the game sees them.

#include <functional>

namespace rt {

class Clip;

enum class PointerEvent { Press, Release, Click, Over, Out };

struct PointerInfo {
    Clip* target = nullptr;         // the clip the pointer hit
    Clip* currentTarget = nullptr;  // the clip whose handler runs (target or an ancestor)
    float stageX = 0, stageY = 0;
};

using PointerHandler = std::function<void(const PointerInfo&)>;

}  // namespace rt
