#pragma once
// Sound on the desktop through SDL_mixer. Without an audio device, or for a
// missing asset, it stays silent and the game goes on.
//
// SDL's audio thread wakes for every buffer while a device is open, even
// paused. Sound effects play on a device with a short buffer (they answer
// a click), closed once nothing has played for a while and opened again by
// the next sound. Looped sounds (the music) play on a device of their own
// with a long buffer (`MusicDevice`), closed the same way once they stop:
// music alone wakes the machine less than once a second, a silent game
// not at all. In a browser page (kKeepOpen) one device plays everything.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "platform/sdl/music_device.h"
#include "platform/services.h"

struct Mix_Chunk;

namespace platform {

class SdlSound final : public SoundService {
public:
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kQuietBeforeClosing{2000};
    // One device, kept open: where no thread can watch it (a browser page).
    static constexpr Duration kKeepOpen{0};

    // Assets are read on first use from `<assetsFolder>/sounds/<name>.wav`.
    // A device closes after `quietBeforeClosing` (up to twice that) with
    // nothing playing on it; with kKeepOpen the one device stays open.
    explicit SdlSound(const std::filesystem::path& assetsFolder, Duration quietBeforeClosing = kQuietBeforeClosing);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(const std::string& asset) override;
    void loop(const std::string& asset, double startMs, int loops) override;
    void stopAll() override;

    // There is a device to play on (open now or when next needed).
    bool audible() const { return available_; }
    // The sound effects' device is open now.
    bool effectsDeviceOpen() const;
    // The music's own device is open now.
    bool musicDeviceOpen() const;
    // A looped sound plays, on whichever device.
    bool loopPlaying() const;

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
    // Each waits, `lock` let go, while the music's device is closing.
    MusicDevice* musicDevice(std::unique_lock<std::mutex>& lock);
    void reportUnloadable(const std::filesystem::path& file, const std::string& reason);
    std::shared_ptr<const MusicDevice::Samples> tune(const std::string& asset, std::unique_lock<std::mutex>& lock);
    // Closes the music's device, `lock` let go meanwhile (closing waits for its thread).
    void closeMusic(std::unique_lock<std::mutex>& lock);

    // The closer's loop: sleeps while no device could fall quiet, looks once
    // per `quiet_` while one could, and closes it after two quiet looks.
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
    bool musicApart_ = false;  // looped sounds play on a device of their own
    std::unique_ptr<MusicDevice> music_;
    bool musicRefused_ = false;  // its device could not be opened: said once
    bool closingMusic_ = false;
    std::map<std::string, std::shared_ptr<const MusicDevice::Samples>> tunes_;  // null: not loadable
    std::set<std::filesystem::path> unloadable_;  // named once

    mutable std::mutex mutex_;  // every mixer call, and all of the above
    std::condition_variable wake_;
    int quietLooks_ = 0;
    int musicQuietLooks_ = 0;
    bool ending_ = false;
    std::thread closer_;
};

}  // namespace platform
