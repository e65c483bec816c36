#include "platform/web/web_game.h"

#include <emscripten.h>

#include <iostream>

#include "platform/web/page.h"

namespace web {

namespace {

// A frame later than this after the last is taken as a pause of the browser's
// (a tab in the background), not as time the game played.
constexpr double kLongestFrameMs = 250;

}  // namespace

WebGame::WebGame(const rt::ArtLibrary& art, const sdl::FontFiles& fonts)
    : sound_(kDataFolder, platform::SdlSound::kKeepOpen),
      files_(kSaveFolder),
      store_(files_, saveFolder_),
      assets_(kDataFolder),
      services_{&sound_, &store_, &network_, &browser_, &ads_, &device_, platform::Settings::fromBuild(kPagesFolder),
                &assets_},
      session_(art, services_),
      faults_(std::cerr),
      picture_(fonts) {}

void WebGame::start(double nowMs) {
    lastMs_ = nowMs;
    faults_.run([&] { session_.start(); });
}

void WebGame::follow(double nowMs) {
    if (lastMs_ && running()) playedMs_ += std::min(nowMs - *lastMs_, kLongestFrameMs);
    lastMs_ = nowMs;
}

void WebGame::frame(double nowMs) {
    follow(nowMs);
    if (!device_.playing()) touches_.clear();
    if (!running()) return;
    deliverTouches();
    game::StepResult result;
    faults_.run([&] { result = session_.step(playedMs_); });
    if (result.showPicture) show();
}

void WebGame::show() {
    const double start = emscripten_get_now();
    const std::int64_t pixels = picture_.show(session_.stage(), session_.lookAtPicture(), session_.pictureWatch());
    if (pixels == 0) return;
    drawMs_ += emscripten_get_now() - start;
    ++draws_;
    if (!firstShown_) {
        firstShown_ = true;
        firstPictureShown();
    }
}

void WebGame::resize(int width, int height) {
    if (picture_.resize(width, height)) session_.redrawWhole();
}

// A touch reaches the game at once, as a device event does, unless a save
// is still being carried: then it waits for the next frame that runs.
void WebGame::touch(TouchPhase phase, rt::Point at) {
    if (!device_.playing()) return;  // a touch while the game waits is no move in it
    touches_.push_back({phase, at});
    if (hearing()) deliverTouches();
}

void WebGame::deliverTouches() {
    std::vector<Touch> waiting;
    waiting.swap(touches_);
    for (const Touch& t : waiting) {
        hear([&] {
            if (t.phase == TouchPhase::Down) session_.pointerDown(t.at);
            else if (t.phase == TouchPhase::Move) session_.pointerMove(t.at);
            else session_.pointerUp(t.at);
        });
    }
}

void WebGame::hear(const std::function<void()>& event) {
    faults_.run([&] {
        session_.step(playedMs_);
        event();
    });
}

void WebGame::attentionChanged(bool wasAttending) {
    if (device_.attending() == wasAttending) return;
    if (device_.attending()) hear([&] { session_.activated(); });
    else hear([&] { session_.deactivated(); });
}

void WebGame::setShown(bool shown, double nowMs) {
    follow(nowMs);
    const bool was = device_.attending();
    device_.setShown(shown);
    attentionChanged(was);
}

void WebGame::setHeld(bool held, double nowMs) {
    follow(nowMs);
    const bool was = device_.attending();
    device_.setHeld(held);
    attentionChanged(was);
}

void WebGame::back() {
    hear([&] { session_.keyPressed(platform::Key::Back); });
}

void WebGame::networkMayHaveChanged() {
    hear([&] { session_.deliver([&] { network_.look(); }); });
}

void WebGame::holdClock(bool held, double nowMs) {
    follow(nowMs);
    clockHeld_ = held;
}

double WebGame::meanDrawMs() {
    const double mean = draws_ ? drawMs_ / draws_ : 0;
    drawMs_ = 0;
    draws_ = 0;
    return mean;
}

}  // namespace web
