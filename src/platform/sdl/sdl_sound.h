#pragma once
// Sound on the desktop through SDL_mixer. Without an audio device, or for a
// missing asset, it stays silent and the game goes on.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/services.h"

struct Mix_Chunk;

namespace platform {

class SdlSound final : public SoundService {
public:
    // Assets are read on first use from `<assetsFolder>/sounds/<name>.wav`.
    explicit SdlSound(const std::filesystem::path& assetsFolder);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const std::string& asset) override;
    void loop(const std::string& asset, double startMs, int loops) override;
    void stopAll() override;

    bool audible() const { return open_; }

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;

    Mix_Chunk* chunk(const std::string& asset);
    Mix_Chunk* tail(const std::string& asset, double startMs);

    std::filesystem::path soundsFolder_;
    bool open_ = false;
    std::map<std::string, Chunk> chunks_;
    // Views into a loaded chunk that start part-way through it.
    std::map<std::pair<std::string, std::uint32_t>, Chunk> tails_;
};

}  // namespace platform
