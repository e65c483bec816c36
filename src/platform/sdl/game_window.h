#pragma once
// The game in a window: 960 x 640 to start, resizable, the stage stretched
// over all of it, played in real time until the window closes or the game
// ends the program. The window sleeps until the game or the player has
// something to do, and shows a new picture at most once a game tick, only
// when the picture changed, drawing again only the parts that did.

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/sdl/cursor_shape.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/frame_log.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/session_replay.h"
#include "platform/sdl_media/pixel_surface.h"
#include "platform/sdl_media/text_painter.h"
#include "render/software_canvas.h"
#include "render/stage_renderer.h"
#include "runtime/picture_watch.h"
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
    // Shows the stage as it is now, drawing what changed since the last time.
    void present(const rt::Stage& stage);

private:
    // The window's clock: whole real milliseconds since play began. It is the
    // only time the game in a window is moved on by, and the virtual time a
    // recording writes in its waits, so the driver plays them back exactly.
    double clockMs() const;
    // The game catches up with the clock, a replay's steps delivered on the way.
    void catchUp(rt::Stage& stage, DesktopDevice& device, SessionReplay* replay) const;
    int msToSleep(const rt::Stage& stage, const SessionReplay* replay) const;
    void showChanges(const rt::Stage& stage);
    void fitPicture(SDL_Surface* screen);
    void handle(const SDL_Event& event, PointerInput& pointer, DesktopServices& services, bool replaying);
    void handleWindowEvent(const SDL_WindowEvent& event, DesktopDevice& device);
    void handleKey(const SDL_KeyboardEvent& key, DesktopDevice& device);
    void toggleFullScreen();

    SDL_Window* window_;
    sdl::TextPainter text_;
    std::unique_ptr<render::SoftwareCanvas> picture_;  // what the window shows, kept between frames
    std::unique_ptr<sdl::PixelSurface> shown_;         // the picture, as SDL blits it to the window
    std::unique_ptr<render::StageRenderer> drawing_;
    rt::PictureWatch watch_;
    CursorShape cursor_;
    FrameLog log_;
    Uint64 start_ = 0;
    std::uint64_t lookedOnTick_ = UINT64_MAX;  // the game tick of the last look at the picture
    bool lookWaiting_ = true;                 // something may have changed since that look
    bool reshow_ = false;                     // the window lost its pixels (uncovered, say)
};

}  // namespace desktop
