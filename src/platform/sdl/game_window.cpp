#include "platform/sdl/game_window.h"

#include <iostream>
#include <stdexcept>

#include "platform/sdl/fault_notes.h"
#include "platform/sdl/key_map.h"

namespace desktop {

namespace {

// At most this often: vertical sync does not hold every driver back, and the
// stage moves only 30 times a second.
constexpr double kShortestFrameMs = 1000.0 / 60;

SDL_Renderer* makeRenderer(SDL_Window* window) {
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) return r;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0)) return r;
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
}

double elapsedMs(Uint64 since) {
    return static_cast<double>(SDL_GetPerformanceCounter() - since) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

SDL_Point windowSize(SDL_Window* window) {
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

}  // namespace

GameWindow::GameWindow(SDL_Window* window, const FontFiles& fonts) : window_(window), renderer_(makeRenderer(window)) {
    try {
        drawing_ = std::make_unique<StageRenderer>(renderer_, fonts, Edges::Feathered);
    } catch (...) {
        SDL_DestroyRenderer(renderer_);
        throw;
    }
}

GameWindow::~GameWindow() {
    drawing_.reset();
    SDL_DestroyRenderer(renderer_);
}

void GameWindow::play(game::Session& session, DesktopServices& services) {
    rt::Stage& stage = session.stage();
    PointerInput pointer(stage);
    FaultNotes faults(std::cerr);
    faults.run([&] { session.start(); });
    Uint64 start = SDL_GetPerformanceCounter();
    while (!services.device().ended()) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event event;
        // Keys, focus and network changes reach the game as events of the
        // stage, so clips they discard live until the handler returns.
        while (SDL_PollEvent(&event)) faults.run([&] { stage.deliver([&] { handle(event, pointer, services); }); });
        faults.run([&] {
            stage.deliver([&] { services.network().poll(); });
            stage.advanceTo(elapsedMs(start));
        });
        cursor_.update(stage);
        present(stage);
        waitForNextFrame(frameStart);
    }
}

void GameWindow::present(const rt::Stage& stage) {
    drawing_->draw(stage);
    SDL_RenderPresent(renderer_);
}

void GameWindow::handle(const SDL_Event& event, PointerInput& pointer, DesktopServices& services) {
    DesktopDevice& device = services.device();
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

void GameWindow::waitForNextFrame(Uint64 frameStart) const {
    double left = kShortestFrameMs - elapsedMs(frameStart);
    if (left > 1) SDL_Delay(static_cast<Uint32>(left));
}

}  // namespace desktop
