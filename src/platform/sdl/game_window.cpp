#include "platform/sdl/game_window.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "platform/sdl/fault_notes.h"
#include "platform/sdl/framebuffer_choice.h"
#include "platform/sdl/key_map.h"

namespace desktop {

namespace {

// Asleep at most this long with nothing due: the network is polled on waking.
constexpr double kLongestSleepMs = 500;

SDL_Point windowSize(SDL_Window* window) {
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

SDL_Surface* screenOf(SDL_Window* window) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    return screen;
}

}  // namespace

GameWindow::GameWindow(SDL_Window* window, const sdl::FontFiles& fonts) : window_(window), text_(fonts) {
    chooseWindowFramebuffer();
    fitPicture(screenOf(window_));
}

double GameWindow::clockMs() const {
    return std::floor(static_cast<double>(SDL_GetPerformanceCounter() - start_) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency()));
}

void GameWindow::play(game::Session& session, DesktopServices& services, SessionReplay* replay) {
    rt::Stage& stage = session.stage();
    PointerInput pointer(stage, services.recorder());
    FaultNotes faults(std::cerr);
    faults.run([&] { session.start(); });
    start_ = SDL_GetPerformanceCounter();
    while (!services.device().ended() && !(replay && replay->runOver())) {
        SDL_Event event;
        bool woken = SDL_WaitEventTimeout(&event, msToSleep(stage, replay)) == 1;
        // The game catches up with the clock before it hears what woke it.
        faults.run([&] { catchUp(stage, services.device(), replay); });
        // Keys, focus and network changes reach the game as events of the
        // stage, so clips they discard live until the handler returns.
        for (bool more = woken; more; more = SDL_PollEvent(&event) == 1)
            faults.run([&] { stage.deliver([&] { handle(event, pointer, services, replay); }); });
        faults.run([&] {
            stage.deliver([&] { services.network().poll(); });
            catchUp(stage, services.device(), replay);
        });
        cursor_.update(stage);
        lookWaiting_ = true;
        showChanges(stage);
    }
}

void GameWindow::catchUp(rt::Stage& stage, DesktopDevice& device, SessionReplay* replay) const {
    if (replay) replay->advanceTo(stage, device, clockMs());
    else stage.advanceTo(clockMs());
}

// Until the game's next event, or the next tick when a changed picture waits to be shown.
int GameWindow::msToSleep(const rt::Stage& stage, const SessionReplay* replay) const {
    double now = clockMs();
    double until = now + kLongestSleepMs;
    if (auto due = stage.nextEventDue()) until = std::min(until, *due);
    if (auto step = replay ? replay->nextStepDue() : std::nullopt) until = std::min(until, *step);
    if (lookWaiting_) until = std::min(until, rt::Stage::tickTime(stage.ticks() + 1));
    return static_cast<int>(std::clamp(std::ceil(until - now), 0.0, kLongestSleepMs));
}

// At most once a game tick: input between ticks is seen on the next one.
void GameWindow::showChanges(const rt::Stage& stage) {
    if (stage.ticks() == lookedOnTick_ && !reshow_) return;
    lookedOnTick_ = stage.ticks();
    lookWaiting_ = false;
    present(stage);
}

void GameWindow::present(const rt::Stage& stage) {
    SDL_Surface* screen = screenOf(window_);
    fitPicture(screen);
    rt::PictureChange change = watch_.look(stage.root());
    SDL_Surface* picture = shown_->get();
    std::vector<SDL_Rect> drawn;
    if (change.whole) {
        drawing_->draw(stage);
        drawn.push_back({0, 0, picture->w, picture->h});
    } else if (!change.none()) {
        for (const render::PixelRect& r : drawing_->drawRegions(stage, change.regions, watch_))
            drawn.push_back({r.x, r.y, r.w, r.h});
    }
    if (reshow_) drawn = {{0, 0, picture->w, picture->h}};
    reshow_ = false;
    if (drawn.empty()) return;
    std::int64_t pixels = 0;
    for (SDL_Rect& r : drawn) {
        SDL_BlitSurface(picture, &r, screen, &r);
        pixels += static_cast<std::int64_t>(r.w) * r.h;
    }
    SDL_UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
    log_.shown(pixels);
}

// The picture has the window's size; a new size starts a new picture.
void GameWindow::fitPicture(SDL_Surface* screen) {
    if (picture_ && picture_->picture().width() == screen->w && picture_->picture().height() == screen->h) return;
    drawing_.reset();
    shown_.reset();
    picture_ = std::make_unique<render::SoftwareCanvas>(std::max(screen->w, 1), std::max(screen->h, 1));
    shown_ = std::make_unique<sdl::PixelSurface>(picture_->picture());
    SDL_SetSurfaceBlendMode(shown_->get(), SDL_BLENDMODE_NONE);
    drawing_ = std::make_unique<render::StageRenderer>(picture_->drawn(), text_, render::Edges::Feathered);
    watch_.forget();
}

void GameWindow::handle(const SDL_Event& event, PointerInput& pointer, DesktopServices& services, bool replaying) {
    DesktopDevice& device = services.device();
    if (replaying) {  // the recording plays: only closing and showing the window count
        if (event.type == SDL_QUIT) device.closeWindow();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) reshow_ = true;
        return;
    }
    if (pointer.handle(event, windowSize(window_))) return;
    switch (event.type) {
        case SDL_QUIT: device.closeWindow(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window, device); break;
        case SDL_KEYDOWN: handleKey(event.key, device); break;
        case SDL_APP_WILLENTERBACKGROUND: device.setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: device.setActive(true); break;
        default: break;
    }
}

void GameWindow::handleWindowEvent(const SDL_WindowEvent& event, DesktopDevice& device) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: device.setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: device.setActive(false); break;
        case SDL_WINDOWEVENT_EXPOSED: reshow_ = true; break;
        default: break;
    }
}

void GameWindow::handleKey(const SDL_KeyboardEvent& key, DesktopDevice& device) {
    if (key.repeat) return;
    KeyMeaning meaning = meaningOf(key.keysym);
    if (meaning.toggleFullScreen) toggleFullScreen();
    else device.keyPressed(meaning.key);
}

void GameWindow::toggleFullScreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace desktop
