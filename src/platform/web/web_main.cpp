// Six Rooms in a browser tab: the page (web/page.js) loads the data and the
// saved games, then starts this program, which plays one step per browser
// frame and hears the page's events through the calls below.

#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "platform/web/page.h"
#include "platform/web/test_view.h"
#include "platform/web/web_game.h"
#include "runtime/art_loader.h"

namespace {

// Members stand in order of dependence: game is built from art, and test refers to the session
// inside game. Destruction runs in reverse, so keep this order.
struct Running {
    rt::ArtLibrary art;
    std::unique_ptr<web::WebGame> game;
    std::unique_ptr<web::TestView> test;
    std::string answer;  // the last test answer, kept until the page has read it
};

Running* running = nullptr;

void frame() { running->game->frame(emscripten_get_now()); }

// Null before main, while the game is still being built, and after a failed start; the page's
// calls test for it.
web::WebGame* runningGame() { return running ? running->game.get() : nullptr; }

// The returned pointer looks into running->answer, so it is good only until the next test answer
// replaces the text. running must be set.
const char* answer(std::string text) {
    running->answer = std::move(text);
    return running->answer.c_str();
}

}  // namespace

int main() {
    // Static because the frame loop and the page's calls go on using it after main has returned.
    static Running state;
    running = &state;
    try {
        running->art = rt::loadArtLibrary(std::string(web::kDataFolder) + "/art");
        const std::string fonts = std::string(web::kDataFolder) + "/fonts/";
        running->game = std::make_unique<web::WebGame>(
            running->art, sdl::FontFiles{fonts + "DejaVuSans.ttf", fonts + "DejaVuSans-Bold.ttf"});
    } catch (const std::exception& e) {
        std::cerr << "sixrooms: cannot start: " << e.what() << "\n";
        return 2;
    }
    running->test = std::make_unique<web::TestView>(running->game->session());
    // Gives the clock its first reading before the loop is set, so the first frame has a time to
    // measure from.
    running->game->start(emscripten_get_now());
    // Zero leaves the pace to the browser's animation frames; false lets this call return, so that
    // gameStarted is reached.
    emscripten_set_main_loop(frame, 0, false);
    web::gameStarted();
    return 0;
}

// The page's calls. Each does nothing before the game has started.
extern "C" {

// phase counts as TouchPhase does: 0 is down, 1 move, 2 up. The point is in stage coordinates.
EMSCRIPTEN_KEEPALIVE void webTouch(int phase, float x, float y) {
    if (runningGame()) runningGame()->touch(static_cast<web::TouchPhase>(phase), {x, y});
}

EMSCRIPTEN_KEEPALIVE void webShown(int shown) {
    if (runningGame()) runningGame()->setShown(shown != 0, emscripten_get_now());
}

EMSCRIPTEN_KEEPALIVE void webHeld(int held) {
    if (runningGame()) runningGame()->setHeld(held != 0, emscripten_get_now());
}

EMSCRIPTEN_KEEPALIVE void webBack() {
    if (runningGame()) runningGame()->back();
}

EMSCRIPTEN_KEEPALIVE void webNetwork() {
    if (runningGame()) runningGame()->networkMayHaveChanged();
}

EMSCRIPTEN_KEEPALIVE void webResize(int width, int height) {
    if (runningGame()) runningGame()->resize(width, height);
}

// A null error is taken as empty text, which means the carrying worked.
EMSCRIPTEN_KEEPALIVE void webPersisted(const char* error) {
    if (runningGame()) runningGame()->carried(error ? error : "");
}

EMSCRIPTEN_KEEPALIVE double webPlayedMs() { return runningGame() ? runningGame()->playedMs() : 0; }

// Reading starts a new measurement, so two calls in a row with no draw between them give 0 the
// second time.
EMSCRIPTEN_KEEPALIVE double webMeanDrawMs() { return runningGame() ? runningGame()->meanDrawMs() : 0; }

EMSCRIPTEN_KEEPALIVE double webWholeDrawMs(int times) { return runningGame() ? runningGame()->wholeDrawMs(times) : 0; }

EMSCRIPTEN_KEEPALIVE int webTestSavesKept() { return runningGame() && runningGame()->savesKept() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void webTestHoldClock(int held) {
    if (runningGame()) runningGame()->holdClock(held != 0, emscripten_get_now());
}

EMSCRIPTEN_KEEPALIVE const char* webTestCheck(const char* line) {
    // The fixed text does not go through answer, which would need running to be set.
    return running && running->test ? answer(running->test->check(line)) : "{\"error\":\"not started\"}";
}

EMSCRIPTEN_KEEPALIVE const char* webTestTapPoint(const char* path) {
    return running && running->test ? answer(running->test->tapPoint(path)) : "{\"error\":\"not started\"}";
}

}
