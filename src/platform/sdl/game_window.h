#pragma once
// The game in a window: 960 x 640 to start, resizable, the stage stretched
// over all of it, played in real time until the window closes or the game
// ends the program.

#include <SDL.h>

#include <memory>

#include "platform/sdl/cursor_shape.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/stage_renderer.h"
#include "shell/session.h"

namespace desktop {

class GameWindow {
public:
    // Throws std::runtime_error when the window or its renderer cannot be made.
    GameWindow(SDL_Window* window, const FontFiles& fonts);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Starts `session` and plays it until the end.
    void play(game::Session& session, DesktopServices& services);
    // Draws the stage and shows it.
    void present(const rt::Stage& stage);

private:
    void handle(const SDL_Event& event, PointerInput& pointer, DesktopServices& services);
    void handleWindowEvent(const SDL_WindowEvent& event, DesktopDevice& device);
    void handleKey(const SDL_KeyboardEvent& key, DesktopDevice& device);
    void toggleFullScreen();
    void waitForNextFrame(Uint64 frameStart) const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<StageRenderer> drawing_;
    CursorShape cursor_;
};

}  // namespace desktop
