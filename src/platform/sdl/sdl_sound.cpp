#include "platform/sdl/sdl_sound.h"

#include <algorithm>
#include <iostream>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int kChannels = 16;
// Sample frames per buffer of the sound effects' device: a click is heard at once.
constexpr int kEffectsBufferFrames = 1024;
constexpr int kQuietLooksBeforeClosing = 2;

// Bytes of mixer output per millisecond, whole sample frames only.
std::uint32_t offsetBytes(double startMs) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    const auto frameBytes = static_cast<std::uint32_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    // Truncating to whole frames keeps samples and channels aligned: 10.5 ms at 44100 Hz is 463
    // frames, or 1852 bytes in 16-bit stereo.
    const auto frames = static_cast<std::uint32_t>(startMs * frequency / 1000.0);
    return frames * frameBytes;
}

}  // namespace

void SdlSound::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlSound::SdlSound(const std::filesystem::path& assetsFolder, Duration quietBeforeClosing)
    : soundsFolder_(assetsFolder / "sounds"), quiet_(quietBeforeClosing), musicApart_(quietBeforeClosing > Duration::zero()) {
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
    std::unique_lock lock(mutex_);
    if (open_) Mix_HaltChannel(-1);
    tails_.clear();
    chunks_.clear();
    closeDevice();
    closeMusic(lock);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::effectsDeviceOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

bool SdlSound::musicDeviceOpen() const {
    std::lock_guard lock(mutex_);
    return music_ != nullptr;
}

bool SdlSound::loopPlaying() const {
    std::lock_guard lock(mutex_);
    return musicApart_ ? music_ && music_->playing() : open_ && Mix_Playing(-1) > 0;
}

// Where the driver has only one output and the music holds it (SDL's
// dummy driver, for one), the effect plays with the music, a buffer late.
void SdlSound::play(const std::string& asset) {
    std::unique_lock lock(mutex_);
    if (music_ && !open_ && !openDevice()) {
        if (std::shared_ptr<const MusicDevice::Samples> samples = tune(asset, lock); samples && music_)
            music_->play(samples, 0, 1);
        return;
    }
    if (Mix_Chunk* sound = chunk(asset)) {
        Mix_PlayChannel(-1, sound, 0);
        quietLooks_ = 0;
    }
}

// Every repeat starts again at startMs; a count below one still plays once.
void SdlSound::loop(const std::string& asset, double startMs, int loops) {
    std::unique_lock lock(mutex_);
    if (!musicApart_) {
        if (Mix_Chunk* sound = tail(asset, startMs)) {
            Mix_PlayChannel(-1, sound, std::max(loops, 1) - 1);
            quietLooks_ = 0;
        }
        return;
    }
    std::shared_ptr<const MusicDevice::Samples> samples = tune(asset, lock);
    MusicDevice* device = samples ? musicDevice(lock) : nullptr;
    if (!device) return;
    device->play(samples, startMs > 0 ? device->bytesIn(startMs) : 0, loops);
    musicQuietLooks_ = 0;
    wake_.notify_all();  // the closer watches it again once it stops
}

// The music falls silent at its device's next buffer.
void SdlSound::stopAll() {
    std::lock_guard lock(mutex_);
    if (open_) Mix_HaltChannel(-1);
    if (music_) music_->stop();
    wake_.notify_all();
}

// Chunks hold samples converted for the device as it was opened; a device
// that opens in another format needs them loaded again.
bool SdlSound::openDevice() {
    if (open_) return true;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kEffectsBufferFrames) != 0) {
        if (!music_) std::cerr << "sixrooms: no sound (" << Mix_GetError() << ")\n";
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
    if (!loaded) reportUnloadable(file, Mix_GetError());
    return chunks_.emplace(asset, std::move(loaded)).first->second.get();
}

Mix_Chunk* SdlSound::tail(const std::string& asset, double startMs) {
    Mix_Chunk* whole = chunk(asset);
    const std::uint32_t offset = startMs > 0 ? offsetBytes(startMs) : 0;
    if (!whole || offset == 0) return whole;
    // Starting at or past the end leaves nothing to play.
    if (offset >= whole->alen) return nullptr;
    auto& view = tails_[{asset, offset}];
    // Copies no samples, and freeing the view leaves the chunk's buffer alone.
    if (!view) view.reset(Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset));
    return view.get();
}

// Where the driver has only one output, the effects' device gives way.
MusicDevice* SdlSound::musicDevice(std::unique_lock<std::mutex>& lock) {
    wake_.wait(lock, [this] { return !closingMusic_; });  // a driver may free its output only then
    if (music_ || musicRefused_) return music_.get();
    std::string error;
    music_ = MusicDevice::open([this] { wake_.notify_all(); }, error);
    if (!music_ && open_) {
        Mix_HaltChannel(-1);
        closeDevice();
        music_ = MusicDevice::open([this] { wake_.notify_all(); }, error);
    }
    if (!music_) {
        std::cerr << "sixrooms: no music (" << error << ")\n";
        musicRefused_ = true;
    }
    return music_.get();
}

// Samples in the music device's format, which stays the same from one
// opening to the next.
std::shared_ptr<const MusicDevice::Samples> SdlSound::tune(const std::string& asset, std::unique_lock<std::mutex>& lock) {
    if (!available_) return nullptr;
    auto found = tunes_.find(asset);
    if (found != tunes_.end()) return found->second;
    MusicDevice* device = musicDevice(lock);
    if (!device) return nullptr;
    const std::filesystem::path file = soundsFolder_ / (asset + ".wav");
    std::string error;
    std::shared_ptr<const MusicDevice::Samples> loaded = device->load(file, error);
    if (!loaded) reportUnloadable(file, error);
    return tunes_.emplace(asset, std::move(loaded)).first->second;
}

// Once per file, whichever device asked for it.
void SdlSound::reportUnloadable(const std::filesystem::path& file, const std::string& reason) {
    if (unloadable_.insert(file).second) std::cerr << "sixrooms: sound " << file << " not loaded (" << reason << ")\n";
}

void SdlSound::closeMusic(std::unique_lock<std::mutex>& lock) {
    std::unique_ptr<MusicDevice> closing = std::move(music_);
    closingMusic_ = true;
    lock.unlock();
    closing.reset();
    lock.lock();
    closingMusic_ = false;
    wake_.notify_all();
}

void SdlSound::closeWhenQuiet() {
    std::unique_lock lock(mutex_);
    while (!ending_) {
        const bool musicStopped = music_ && !music_->playing();
        if (!open_ && !musicStopped) {  // nothing could fall quiet: music playing needs no watching
            wake_.wait(lock);
            continue;
        }
        wake_.wait_for(lock, quiet_);
        if (ending_) continue;
        if (open_) {
            quietLooks_ = Mix_Playing(-1) > 0 ? 0 : quietLooks_ + 1;
            if (quietLooks_ >= kQuietLooksBeforeClosing) closeDevice();
        }
        if (music_) {
            musicQuietLooks_ = music_->playing() ? 0 : musicQuietLooks_ + 1;
            if (musicQuietLooks_ >= kQuietLooksBeforeClosing) closeMusic(lock);
        }
    }
}

}  // namespace platform
