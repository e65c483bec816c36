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

WebGame::WebGame(const rt::ArtLibrary& art, desktop::FontFiles fonts)
    : sound_(kDataFolder, platform::SdlSound::kKeepOpen),
      files_(kSaveFolder),
      store_(files_, saveFolder_),
      assets_(kDataFolder),
      services_{&sound_, &store_, &network_, &browser_, &ads_, &device_, platform::Settings::fromBuild(kPagesFolder),
                &assets_},
      session_(art, services_),
      faults_(std::cerr),
      picture_(std::move(fonts)) {}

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
    rt::Stage& stage = session_.stage();
    faults_.run([&] { stage.advanceTo(playedMs_); });
    deliverTouches();
    const double drawStart = emscripten_get_now();
    const std::int64_t pixels = picture_.show(stage);
    if (pixels > 0) {
        drawMs_ += emscripten_get_now() - drawStart;
        ++draws_;
    }
    if (!firstShown_ && pixels > 0) {
        firstShown_ = true;
        firstPictureShown();
    }
}

// A touch reaches the game at once, as a device event does, unless a save
// is still being carried: then it waits for the next frame that runs.
void WebGame::touch(TouchPhase phase, rt::Point at) {
    if (!device_.playing()) return;  // a touch while the game waits is no move in it
    touches_.push_back({phase, at});
    if (running()) {
        faults_.run([&] { session_.stage().advanceTo(playedMs_); });
        deliverTouches();
    }
}

void WebGame::deliverTouches() {
    rt::Stage& stage = session_.stage();
    std::vector<Touch> waiting;
    waiting.swap(touches_);
    for (const Touch& t : waiting) {
        faults_.run([&] {
            stage.deliver([&] {
                if (t.phase == TouchPhase::Down) stage.pointerDown(t.at.x, t.at.y);
                else if (t.phase == TouchPhase::Move) stage.pointerMove(t.at.x, t.at.y);
                else stage.pointerUp(t.at.x, t.at.y);
            });
        });
    }
}

void WebGame::deliverNow(const std::function<void()>& event) {
    rt::Stage& stage = session_.stage();
    faults_.run([&] {
        stage.advanceTo(playedMs_);
        stage.deliver(event);
    });
}

void WebGame::setShown(bool shown, double nowMs) {
    follow(nowMs);
    deliverNow([&] { device_.setShown(shown); });
}

void WebGame::setHeld(bool held, double nowMs) {
    follow(nowMs);
    deliverNow([&] { device_.setHeld(held); });
}

void WebGame::back() {
    deliverNow([&] { device_.keyPressed(platform::Key::Back); });
}

void WebGame::networkMayHaveChanged() {
    deliverNow([&] { network_.look(); });
}

double WebGame::meanDrawMs() {
    const double mean = draws_ ? drawMs_ / draws_ : 0;
    drawMs_ = 0;
    draws_ = 0;
    return mean;
}

}  // namespace web
