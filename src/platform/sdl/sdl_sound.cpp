/*
 * Loads sounds on demand, keeps them until destruction and plays them on a shared set of mixer
 * channels. play uses a whole chunk, while loop uses a tail: a view into the same samples that
 * starts later. When the audio device could not be opened, open_ stays false and chunk returns
 * null, which turns every request into silence.
 */
#include "platform/sdl/sdl_sound.h"

#include <algorithm>
#include <iostream>

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int kChannels = 16;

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

SdlSound::SdlSound(const std::filesystem::path& assetsFolder) : soundsFolder_(assetsFolder / "sounds") {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "sixrooms: no sound (" << SDL_GetError() << ")\n";
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::cerr << "sixrooms: no sound (" << Mix_GetError() << ")\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlSound::~SdlSound() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Playback is halted first, as channels read these buffers. Tails point into the chunks'
    // samples, so they go before them, and both go before the mixer closes.
    tails_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::play(const std::string& asset) {
    if (Mix_Chunk* sound = chunk(asset)) Mix_PlayChannel(-1, sound, 0);
}

// Every repeat starts again at startMs; a count below one still plays once.
void SdlSound::loop(const std::string& asset, double startMs, int loops) {
    // SDL_mixer counts repeats after the first play, so 3 loops are passed as 2.
    if (Mix_Chunk* sound = tail(asset, startMs)) Mix_PlayChannel(-1, sound, std::max(loops, 1) - 1);
}

void SdlSound::stopAll() {
    if (open_) Mix_HaltChannel(-1);
}

Mix_Chunk* SdlSound::chunk(const std::string& asset) {
    if (!open_) return nullptr;
    auto found = chunks_.find(asset);
    if (found != chunks_.end()) return found->second.get();
    const std::filesystem::path file = soundsFolder_ / (asset + ".wav");
    Chunk loaded(Mix_LoadWAV(file.c_str()));
    if (!loaded) std::cerr << "sixrooms: sound " << file << " not loaded (" << Mix_GetError() << ")\n";
    // A failed load is stored as null, so it is reported once and not tried again.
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

}  // namespace platform
