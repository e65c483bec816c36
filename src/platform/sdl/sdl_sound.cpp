#include "platform/sdl/sdl_sound.h"

#include <algorithm>
#include <iostream>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int kChannels = 16;
constexpr int kQuietLooksBeforeClosing = 2;

// Bytes of mixer output per millisecond, whole sample frames only.
std::uint32_t offsetBytes(double startMs) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    const auto frameBytes = static_cast<std::uint32_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    const auto frames = static_cast<std::uint32_t>(startMs * frequency / 1000.0);
    return frames * frameBytes;
}

}  // namespace

void SdlSound::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlSound::SdlSound(const std::filesystem::path& assetsFolder, Duration quietBeforeClosing)
    : soundsFolder_(assetsFolder / "sounds"), quiet_(quietBeforeClosing) {
    // A sound file cut short is refused, and so named, rather than played in part.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "sixrooms: no sound (" << SDL_GetError() << ")\n";
        return;
    }
    std::lock_guard lock(mutex_);
    available_ = openDevice();
    if (!available_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    started_ = true;
    if (quiet_ > Duration::zero()) closer_ = std::thread([this] { closeWhenQuiet(); });
}

SdlSound::~SdlSound() {
    if (!started_) return;
    if (closer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wake_.notify_all();
        closer_.join();
    }
    std::lock_guard lock(mutex_);
    if (open_) Mix_HaltChannel(-1);
    tails_.clear();
    chunks_.clear();
    closeDevice();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::deviceOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

void SdlSound::play(const std::string& asset) {
    std::lock_guard lock(mutex_);
    if (Mix_Chunk* sound = chunk(asset)) {
        Mix_PlayChannel(-1, sound, 0);
        quietLooks_ = 0;
    }
}

// Every repeat starts again at startMs; a count below one still plays once.
void SdlSound::loop(const std::string& asset, double startMs, int loops) {
    std::lock_guard lock(mutex_);
    if (Mix_Chunk* sound = tail(asset, startMs)) {
        Mix_PlayChannel(-1, sound, std::max(loops, 1) - 1);
        quietLooks_ = 0;
    }
}

void SdlSound::stopAll() {
    std::lock_guard lock(mutex_);
    if (open_) Mix_HaltChannel(-1);
}

// Chunks hold samples converted for the device as it was opened; a device
// that opens in another format needs them loaded again.
bool SdlSound::openDevice() {
    if (open_) return true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "sixrooms: no sound (" << Mix_GetError() << ")\n";
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Format now;
    Mix_QuerySpec(&now.frequency, &now.sampleFormat, &now.channels);
    if (!(now == format_)) {
        tails_.clear();
        chunks_.clear();
        format_ = now;
    }
    open_ = true;
    wake_.notify_all();  // the closer watches it again
    return true;
}

void SdlSound::closeDevice() {
    if (!open_) return;
    Mix_CloseAudio();
    open_ = false;
}

Mix_Chunk* SdlSound::chunk(const std::string& asset) {
    if (!available_) return nullptr;
    if (!openDevice()) {
        available_ = false;  // the device went away: silent from now on
        return nullptr;
    }
    auto found = chunks_.find(asset);
    if (found != chunks_.end()) return found->second.get();
    const std::filesystem::path file = soundsFolder_ / (asset + ".wav");
    Chunk loaded(Mix_LoadWAV(file.c_str()));
    if (!loaded) std::cerr << "sixrooms: sound " << file << " not loaded (" << Mix_GetError() << ")\n";
    return chunks_.emplace(asset, std::move(loaded)).first->second.get();
}

Mix_Chunk* SdlSound::tail(const std::string& asset, double startMs) {
    Mix_Chunk* whole = chunk(asset);
    const std::uint32_t offset = startMs > 0 ? offsetBytes(startMs) : 0;
    if (!whole || offset == 0) return whole;
    if (offset >= whole->alen) return nullptr;
    auto& view = tails_[{asset, offset}];
    if (!view) view.reset(Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset));
    return view.get();
}

void SdlSound::closeWhenQuiet() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        if (!open_) {
            wake_.wait(lock);
            continue;
        }
        wake_.wait_for(lock, quiet_);
        if (ending_ || !open_) continue;
        quietLooks_ = Mix_Playing(-1) > 0 ? 0 : quietLooks_ + 1;
        if (quietLooks_ >= kQuietLooksBeforeClosing) closeDevice();
    }
}

}  // namespace platform
