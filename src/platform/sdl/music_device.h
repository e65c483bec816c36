#pragma once
// Music on an audio device of its own, with a long buffer: a loop needs no
// quick answer, and SDL's audio thread wakes once per buffer, so music
// alone wakes the machine less than once a second. Sound effects keep
// their short-buffer device. Stopping takes effect at the next buffer.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class MusicDevice {
public:
    // The game's sounds are recorded at this rate.
    static constexpr int kFrequency = 22050;
    // Sample frames per buffer (SDL's dummy driver wants a power of two):
    // about 1.5 seconds.
    static constexpr std::uint16_t kBufferFrames = 32768;

    // Samples in the device's format.
    using Samples = std::vector<std::uint8_t>;

    // The default output device, opened; null when it cannot be opened
    // (`error` says why). `finished` is called on the audio thread when the
    // last sound playing comes to its end.
    static std::unique_ptr<MusicDevice> open(std::function<void()> finished, std::string& error);
    ~MusicDevice();
    MusicDevice(const MusicDevice&) = delete;
    MusicDevice& operator=(const MusicDevice&) = delete;

    // A WAV file in the device's format; null when it cannot be read or
    // converted (`error` says why).
    std::shared_ptr<const Samples> load(const std::string& file, std::string& error) const;
    // Bytes of whole sample frames in `ms` of sound.
    std::uint32_t bytesIn(double ms) const;

    // Plays `samples` from `startByte`, `times` times over (at least once);
    // nothing when it starts at or past their end.
    void play(std::shared_ptr<const Samples> samples, std::uint32_t startByte, int times);
    void stop();
    bool playing() const;

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        std::uint32_t start = 0, at = 0;
        int timesLeft = 1;
    };

    MusicDevice() = default;
    static void fill(void* self, Uint8* stream, int length);
    void mix(std::int16_t* out, int count);

    std::function<void()> finished_;
    SDL_AudioDeviceID id_ = 0;
    SDL_AudioSpec format_{};
    std::vector<Voice> voices_;  // with the device locked
};

}  // namespace platform
