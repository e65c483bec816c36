#pragma once
// Mouse and touch as the game's one pointer. Window positions are mapped
// through the viewport onto the stage: a press on a bar beside the picture
// reaches nothing, while a drag that leaves the picture goes on past the
// stage's edge. Only the first finger down is followed, and SDL's copies of
// events (mouse events made from touches, touches made from the mouse) are
// ignored, so nothing arrives twice.

#include <SDL.h>

#include <optional>

#include "platform/sdl/session_recorder.h"
#include "render/viewport.h"
#include "shell/session.h"

namespace desktop {

class PointerInput {
public:
    // Each pointer event is also written to `recorder`, when there is one.
    explicit PointerInput(game::Session& session, SessionRecorder* recorder = nullptr)
        : session_(session), recorder_(recorder) {}

    // Passes a mouse or touch event on to the game; `view` maps the window,
    // in the units of mouse positions. False for other events.
    bool handle(const SDL_Event& event, const render::Viewport& view);

private:
    enum class Phase { Down, Move, Up };
    void deliver(Phase phase, rt::Point window, const render::Viewport& view);
    bool handleMouse(const SDL_Event& event, const render::Viewport& view);
    bool handleTouch(const SDL_Event& event, const render::Viewport& view);

    game::Session& session_;
    SessionRecorder* recorder_;
    std::optional<SDL_FingerID> finger_;
    bool pressed_ = false;  // a press on the picture is held
};

}  // namespace desktop
