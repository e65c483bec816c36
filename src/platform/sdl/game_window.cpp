/*
 * Runs a game session in an SDL window. Each turn of the loop in play shows the picture if the
 * last step asked for it, sleeps until something is due or an event arrives, steps the session to
 * the clock, passes the events on, polls the network and browser, and steps again. Drawing goes
 * from the session's stage into a software picture and from there, by rectangles, to the window's
 * surface. Size events and the full-screen switch only clear the cached window size; the next
 * present asks for it again and builds a new picture if it differs.
 */
#include "platform/sdl/game_window.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "platform/sdl/framebuffer_choice.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/replay_end_notice.h"
#include "platform/sdl/window_size.h"

namespace desktop {

namespace {

// Asleep at most this long with nothing due: the network and the browser's
// openers are polled on waking.
constexpr double kLongestSleepMs = 1000;
// How long the end of a replay stays on screen when no key cuts it short.
constexpr Uint32 kReplayEndPauseMs = 3000;

// The window owns this surface and a resize makes it invalid, so it is asked for again for each
// picture instead of being kept.
SDL_Surface* screenOf(SDL_Window* window) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    return screen;
}

}  // namespace

GameWindow::GameWindow(SDL_Window* window, const sdl::FontFiles& fonts)
    : window_(window), fonts_(fonts), text_(fonts), faults_(std::cerr) {
    // Must come first: currentView on the next line already asks for the window's surface.
    chooseWindowFramebuffer();
    fitPicture(currentView());
}

// Counter ticks since start_, rounded down: 1,234,567 ticks at 1,000,000 a second are 1234 ms.
double GameWindow::clockMs() const {
    return std::floor(static_cast<double>(SDL_GetPerformanceCounter() - start_) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency()));
}

void GameWindow::play(game::Session& session, DesktopServices& services, SessionReplay* replay) {
    PointerInput pointer(session, services.recorder());
    services.device().forwardTo(&session);
    faults_.run([&] { session.start(); });
    // Taken after start(), so the time spent starting the session does not count as play.
    start_ = SDL_GetPerformanceCounter();
    game::StepResult due;
    faults_.run([&] { due = step(session, services.device(), replay); });
    while (!session.ended() && !(replay && (replay->runOver() || replay->recordingOver()))) {
        if (due.showPicture) present(session);
        SDL_Event event;
        bool woken = SDL_WaitEventTimeout(&event, msToSleep(due, replay)) == 1;
        // The game catches up with the clock before it hears what woke it.
        faults_.run([&] { due = step(session, services.device(), replay); });
        // After a timeout there is no event and the loop is skipped. Otherwise the event that
        // ended the wait goes first, then the rest of the queue, each in a run of its own.
        for (bool more = woken; more; more = SDL_PollEvent(&event) == 1)
            faults_.run([&] { handle(event, session, pointer, services, replay); });
        // The second step brings `due` up to date with what the input and the deliveries changed,
        // before the next sleep is worked out from it.
        faults_.run([&] {
            session.deliver([&] {
                services.network().poll();
                services.browser().poll();
            });
            due = step(session, services.device(), replay);
        });
        cursor_.update(session.stage());
    }
    // The loop tests for the end before it presents, so the picture of the last step is shown
    // here.
    if (due.showPicture) present(session);
}

game::StepResult GameWindow::step(game::Session& session, DesktopDevice& device, SessionReplay* replay) const {
    return replay ? replay->stepTo(session, device, clockMs()) : session.step(clockMs());
}

// Until the game's next event, or a replay's next step.
int GameWindow::msToSleep(const game::StepResult& due, const SessionReplay* replay) const {
    // The earliest of the limit, the game's next event and the replay's next step wins. At 5000
    // with an event due at 5016.4 the sleep is 17 ms: rounding down would wake the loop before the
    // event is due. A time already past gives 0, which only polls.
    double now = clockMs();
    double until = now + kLongestSleepMs;
    if (due.nextDueMs) until = std::min(until, *due.nextDueMs);
    if (auto step = replay ? replay->nextStepDue() : std::nullopt) until = std::min(until, *step);
    return static_cast<int>(std::clamp(std::ceil(until - now), 0.0, kLongestSleepMs));
}

void GameWindow::present(game::Session& session) {
    SDL_Surface* screen = screenOf(window_);
    const render::Viewport view = currentView();
    if (!picture_ || picture_->picture().width() != view.windowWidth() ||
        picture_->picture().height() != view.windowHeight()) {
        // A new picture holds nothing of the last frame, so partial regions would not fill it; the
        // whole stage is requested before the change is looked up.
        fitPicture(view);
        session.redrawWhole();
    }
    const rt::PictureChange& change = session.lookAtPicture();
    SDL_Surface* picture = shown_->get();
    std::vector<SDL_Rect> drawn;
    if (change.whole) {
        drawing_->draw(session.stage());
        drawn.push_back({0, 0, picture->w, picture->h});
    } else if (!change.none()) {
        for (const render::PixelRect& r : drawing_->drawRegions(session.stage(), change.regions, session.pictureWatch()))
            drawn.push_back({r.x, r.y, r.w, r.h});
    }
    // Nothing was drawn, so the window is left alone and no line goes to the frame log.
    if (drawn.empty()) return;
    std::int64_t pixels = 0;
    for (SDL_Rect& r : drawn) {
        // SDL writes the clipped rectangle back into r, so the pixel count and the update below
        // cover just what was copied.
        SDL_BlitSurface(picture, &r, screen, &r);
        pixels += static_cast<std::int64_t>(r.w) * r.h;
    }
    SDL_UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
    log_.shown(pixels);
}

// The picture has the window's real size; a new size starts a new picture.
void GameWindow::fitPicture(const render::Viewport& view) {
    // drawing_ and shown_ are made from picture_, so they are released before it is replaced and
    // rebuilt after it.
    drawing_.reset();
    shown_.reset();
    picture_ = std::make_unique<render::SoftwareCanvas>(view.windowWidth(), view.windowHeight());
    shown_ = std::make_unique<sdl::PixelSurface>(picture_->picture());
    // Without blending the blit replaces the window's pixels whatever the picture's alpha, instead
    // of mixing them with the frame before.
    SDL_SetSurfaceBlendMode(shown_->get(), SDL_BLENDMODE_NONE);
    drawing_ = std::make_unique<render::StageRenderer>(picture_->drawn(), text_, render::Edges::Feathered);
}

render::Viewport GameWindow::currentView() {
    if (!size_) size_ = realWindowSize(window_, *screenOf(window_));
    return {size_->x, size_->y};
}

void GameWindow::handle(const SDL_Event& event, game::Session& session, PointerInput& pointer,
                        DesktopServices& services, bool replaying) {
    DesktopDevice& device = services.device();
    if (replaying) {  // the recording plays: only closing and showing the window count
        if (event.type == SDL_QUIT) device.closeWindow();
        if (event.type == SDL_WINDOWEVENT) handleWindowEvent(event.window, session, device);
        return;
    }
    // The pointer also claims the mouse and finger events it ignores, so they never reach the
    // switch below.
    if (pointer.handle(event, currentView())) return;
    switch (event.type) {
        case SDL_QUIT: device.closeWindow(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window, session, device); break;
        case SDL_KEYDOWN: handleKey(event.key, device); break;
        case SDL_APP_WILLENTERBACKGROUND: device.setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: device.setActive(true); break;
        default: break;
    }
}

void GameWindow::handleWindowEvent(const SDL_WindowEvent& event, game::Session& session, DesktopDevice& device) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: device.setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: device.setActive(false); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // An exposed window may have kept its size but lost its contents, so a full redraw is
            // requested as well as a fresh size.
            size_.reset();
            session.redrawWhole();
            break;
        default: break;
    }
}

void GameWindow::handleKey(const SDL_KeyboardEvent& key, DesktopDevice& device) {
    // A held key sends repeats: without this, holding F11 would flip full screen back and forth.
    if (key.repeat) return;
    KeyMeaning meaning = meaningOf(key.keysym);
    if (meaning.toggleFullScreen) toggleFullScreen();
    else device.keyPressed(meaning.key);
}

void GameWindow::toggleFullScreen() {
    // The desktop flag contains the plain full-screen bit, so either kind of full screen counts as
    // on.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    size_.reset();
}

void GameWindow::showReplayEnd(game::Session& session) {
    std::cout << "sixrooms: the replay has reached its end" << std::endl;
    SDL_Surface* screen = screenOf(window_);
    faults_.run([&] { present(session); });
    // Painted on the window's surface over the picture just presented, not into the picture
    // itself; it appears with the update of the whole surface that follows.
    showReplayEndNotice(screen, fonts_);
    SDL_UpdateWindowSurface(window_);
    // A fixed deadline, so other events cannot prolong the pause: mouse movement after 1000 ms
    // leaves 2000 ms to wait.
    const Uint64 until = SDL_GetTicks64() + kReplayEndPauseMs;
    for (Uint64 now = SDL_GetTicks64(); now < until; now = SDL_GetTicks64()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(until - now)) != 1) continue;
        if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
            event.type == SDL_FINGERDOWN)
            return;
    }
}

}  // namespace desktop
