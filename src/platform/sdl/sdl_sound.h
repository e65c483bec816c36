#pragma once
// Sound on the desktop through SDL_mixer. Without an audio device, or for a
// missing asset, it stays silent and the game goes on.
//
// SDL's audio thread wakes for every buffer while the device is open, even
// paused, so the device is closed once nothing has played for a while and
// opened again by the next sound: a silent game costs no wakeups.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "platform/services.h"

struct Mix_Chunk;

namespace platform {

class SdlSound final : public SoundService {
public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kQuietBeforeClosing{2000};
    // The device stays open: where no thread can watch it (a browser page).
    static constexpr Duration kKeepOpen{0};

    // Assets are read on first use from `<assetsFolder>/sounds/<name>.wav`.
    // The device closes after `quietBeforeClosing` (up to twice that) with
    // nothing playing; with kKeepOpen it stays open.
    explicit SdlSound(const std::filesystem::path& assetsFolder, Duration quietBeforeClosing = kQuietBeforeClosing);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const std::string& asset) override;
    void loop(const std::string& asset, double startMs, int loops) override;
    void stopAll() override;

    // There is a device to play on (open now or when next needed).
    bool audible() const { return available_; }
    // The device is open now.
    bool deviceOpen() const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;
    struct Format {
        int frequency = 0, channels = 0;
        std::uint16_t sampleFormat = 0;
        bool operator==(const Format&) const = default;
    };

    // Each with `mutex_` held.
    bool openDevice();
    void closeDevice();
    Mix_Chunk* chunk(const std::string& asset);
    Mix_Chunk* tail(const std::string& asset, double startMs);

    // The closer's loop: sleeps while the device is closed, looks once per
    // `quiet_` while it is open, and closes it after two quiet looks.
    void closeWhenQuiet();

    std::filesystem::path soundsFolder_;
    Duration quiet_;
    bool started_ = false;  // the audio system started with a device
    bool available_ = false;
    bool open_ = false;
    Format format_;  // what the loaded chunks were converted to
    std::map<std::string, Chunk> chunks_;
    // Views into a loaded chunk that start part-way through it.
    std::map<std::pair<std::string, std::uint32_t>, Chunk> tails_;

    mutable std::mutex mutex_;  // every mixer call, and all of the above
    std::condition_variable wake_;
    int quietLooks_ = 0;
    bool ending_ = false;
    std::thread closer_;
};

}  // namespace platform
