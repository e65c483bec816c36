#pragma once
// Mouse and touch as the stage's one pointer. Window positions are mapped
// back through the stretch onto the stage. Only the first finger down is
// followed, and SDL's copies of events (mouse events made from touches,
// touches made from the mouse) are ignored, so nothing arrives twice.

#include <SDL.h>

#include <optional>

#include "platform/sdl/session_recorder.h"
#include "runtime/stage.h"

namespace desktop {

class PointerInput {
public:
    // Each pointer event is also written to `recorder`, when there is one.
    explicit PointerInput(rt::Stage& stage, SessionRecorder* recorder = nullptr) : stage_(stage), recorder_(recorder) {}

    // Passes a mouse or touch event on to the stage; `windowSize` is the
    // window's size in the units of mouse positions. False for other events.
    bool handle(const SDL_Event& event, SDL_Point windowSize);

private:
    enum class Phase { Down, Move, Up };
    void deliver(Phase phase, rt::Point at);
    bool handleMouse(const SDL_Event& event, SDL_Point windowSize);
    bool handleTouch(const SDL_Event& event);

    rt::Stage& stage_;
    SessionRecorder* recorder_;
    std::optional<SDL_FingerID> finger_;
};

// A stage point for a window position, stretched independently across and down.
rt::Point stagePoint(float x, float y, SDL_Point windowSize);

}  // namespace desktop
