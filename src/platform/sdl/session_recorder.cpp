#include "platform/sdl/session_recorder.h"

#include <array>
#include <algorithm>
#include <charconv>

namespace desktop {

namespace {

// The shortest decimal that reads back as the same number.
template <typename Number>
std::string decimal(Number value) {
    std::array<char, 32> text{};
    auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}

std::string at(rt::Point p) { return decimal(p.x) + " " + decimal(p.y); }

const char* keyWord(platform::Key key) {
    switch (key) {
        case platform::Key::Back: return "back";
        case platform::Key::Menu: return "menu";
        case platform::Key::Search: return "search";
        case platform::Key::Other: break;
    }
    return "other";
}

}  // namespace

void SessionRecorder::begin(std::uint64_t seed) {
    out_ << "seed " << seed << '\n';
    out_.flush();
}

void SessionRecorder::pointerDown(rt::Point p) {
    pointer_ = p;
    write("press-at " + at(p));
}

void SessionRecorder::pointerMove(rt::Point p) {
    pointer_ = p;
    write("move-at " + at(p));
}

// The driver releases where the pointer is; a release elsewhere moves it first.
void SessionRecorder::pointerUp(rt::Point p) {
    if (p.x != pointer_.x || p.y != pointer_.y) pointerMove(p);
    write("release");
}

void SessionRecorder::key(platform::Key key) { write(std::string("key ") + keyWord(key)); }

void SessionRecorder::activation(bool active) { write(active ? "activate" : "deactivate"); }

// Each line is flushed: a recording ends well even when the program does not.
void SessionRecorder::write(const std::string& command) {
    const double now = stage_ ? stage_->now() : lastMs_;
    if (now > lastMs_) out_ << "wait " << decimal(now - lastMs_) << '\n';
    lastMs_ = std::max(lastMs_, now);
    out_ << command << '\n';
    out_.flush();
}

}  // namespace desktop
