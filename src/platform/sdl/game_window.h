#pragma once
// The game in a window: 960 x 640 to start, resizable, the whole picture
// fitted into the window and centred between dark bars, played in real time
// until the window closes or the game ends the program. The loop does its
// waiting here, between steps of the session: it sleeps until the game or
// the player has something to do, and shows a new picture at most once a
// game tick, only when the picture changed, drawing again only the parts
// that did.

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/sdl/cursor_shape.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/fault_notes.h"
#include "platform/sdl/frame_log.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/session_replay.h"
#include "platform/sdl_media/pixel_surface.h"
#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "render/viewport.h"
#include "shell/session.h"

namespace desktop {

class GameWindow {
public:
    // Throws std::runtime_error when the window's picture cannot be made.
    GameWindow(SDL_Window* window, const sdl::FontFiles& fonts);

    // Starts `session` and plays it until the end. With a `replay` the
    // recorded steps are played instead of the player's: the window then takes
    // no input but being closed, and the run ends where the recording relaunches.
    void play(game::Session& session, DesktopServices& services, SessionReplay* replay = nullptr);
    // The last run of a replay has played every step: says so in the window
    // and waits a short while, or until any key or the window is closed.
    void showReplayEnd(game::Session& session);
    // Shows the game's picture as it is now, drawing what changed since the last time.
    void present(game::Session& session);

private:
    // The window's clock: whole real milliseconds since play began. It is the
    // only time the game in a window is moved on by, and the virtual time a
    // recording writes in its waits, so the driver plays them back exactly.
    double clockMs() const;
    game::StepResult step(game::Session& session, DesktopDevice& device, SessionReplay* replay) const;
    int msToSleep(const game::StepResult& due, const SessionReplay* replay) const;
    void fitPicture(const render::Viewport& view);
    // Where the picture goes in the window as it really is now.
    render::Viewport currentView();
    void handle(const SDL_Event& event, game::Session& session, PointerInput& pointer, DesktopServices& services,
                bool replaying);
    void handleWindowEvent(const SDL_WindowEvent& event, game::Session& session, DesktopDevice& device);
    void handleKey(const SDL_KeyboardEvent& key, DesktopDevice& device);
    void toggleFullScreen();

    SDL_Window* window_;
    sdl::FontFiles fonts_;  // for the word at the end of a replay
    sdl::TextPainter text_;
    std::unique_ptr<render::SoftwareCanvas> picture_;  // the stage as drawn, kept between frames
    std::unique_ptr<sdl::PixelSurface> shown_;         // the picture, as SDL blits it to the window
    std::unique_ptr<render::StageRenderer> drawing_;
    std::optional<SDL_Point> size_;        // the window's real size, asked again after a change
    CursorShape cursor_;
    FrameLog log_;
    FaultNotes faults_;
    Uint64 start_ = 0;
};

}  // namespace desktop
