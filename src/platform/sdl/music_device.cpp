/*
 * Plays sounds through an SDL audio device: load converts a file to the device's format, play adds
 * a voice and sets the device running, and SDL's audio thread calls fill to mix the voices into
 * each buffer. That thread and the callers share the list of voices. SDL holds the device's lock
 * during the callback, and the other methods take it themselves, so mix must not be called from
 * elsewhere without it.
 */
#include "platform/sdl/music_device.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace platform {

namespace {

constexpr int kChannels = 2;

// The device's lock for the life of a scope.
class Locked {
public:
    explicit Locked(SDL_AudioDeviceID id) : id_(id) { SDL_LockAudioDevice(id_); }
    ~Locked() { SDL_UnlockAudioDevice(id_); }
    // A copy would unlock the device a second time.
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SDL_AudioDeviceID id_;
};

}  // namespace

std::unique_ptr<MusicDevice> MusicDevice::open(std::function<void()> finished, std::string& error) {
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &MusicDevice::fill;
    std::unique_ptr<MusicDevice> device(new MusicDevice);
    device->finished_ = std::move(finished);
    // The callback keeps this bare pointer, so the object has to stay at its address while the
    // device is open.
    wanted.userdata = device.get();
    // No changes to the format are allowed, so SDL converts for the hardware itself and format_
    // stays the 16-bit stereo that mix counts on.
    device->id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &device->format_, 0);  // opened paused
    if (device->id_ == 0) {
        error = SDL_GetError();
        return nullptr;
    }
    return device;
}

MusicDevice::~MusicDevice() {
    // Closing ends the callbacks before the voices and finished_ are destroyed. The id is 0 when
    // opening failed.
    if (id_) SDL_CloseAudioDevice(id_);
}

std::shared_ptr<const MusicDevice::Samples> MusicDevice::load(const std::string& file, std::string& error) const {
    SDL_AudioSpec fileFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &fileFormat, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, fileFormat.format, fileFormat.channels, fileFormat.freq, format_.format, format_.channels, format_.freq) < 0 ||
        static_cast<std::uint64_t>(length) * std::max(convert.len_mult, 1) > std::numeric_limits<int>::max()) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // The conversion works in place and may need more room than the file: 1000 bytes with a
    // len_mult of 4 take a buffer of 4000. It is cut to the real length at the end.
    auto samples = std::make_shared<Samples>(static_cast<std::size_t>(length) * std::max(convert.len_mult, 1));
    std::memcpy(samples->data(), buffer, length);
    SDL_FreeWAV(buffer);
    convert.buf = samples->data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    samples->resize(convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length);
    return samples;
}

std::uint32_t MusicDevice::bytesIn(double ms) const {
    const auto frameBytes = static_cast<std::uint32_t>(SDL_AUDIO_BITSIZE(format_.format) / 8 * format_.channels);
    // Frames are rounded down before being turned into bytes, so an offset never splits a frame:
    // 100.5 ms is 2216 whole frames of 4 bytes, or 8864.
    return static_cast<std::uint32_t>(ms * format_.freq / 1000.0) * frameBytes;
}

void MusicDevice::play(std::shared_ptr<const Samples> samples, std::uint32_t startByte, int times) {
    if (!samples || startByte >= samples->size()) return;
    {
        Locked lock(id_);
        voices_.push_back({std::move(samples), startByte, startByte, std::max(times, 1)});
    }
    // The device was opened paused. Once running it is not paused again here, and plays silence
    // when there are no voices.
    SDL_PauseAudioDevice(id_, 0);
}

void MusicDevice::stop() {
    Locked lock(id_);
    // Voices cleared here do not set off finished_, which mix calls only after removing a voice
    // that ran out.
    voices_.clear();
}

bool MusicDevice::playing() const {
    Locked lock(id_);
    return !voices_.empty();
}

void MusicDevice::fill(void* self, Uint8* stream, int length) {
    auto* device = static_cast<MusicDevice*>(self);
    std::memset(stream, device->format_.silence, static_cast<std::size_t>(length));
    // The length is in bytes, and each sample takes two.
    device->mix(reinterpret_cast<std::int16_t*>(stream), length / 2);
}

// Each voice added to what is there, held within the sample's range.
void MusicDevice::mix(std::int16_t* out, int count) {
    for (Voice& voice : voices_) {
        for (int i = 0; i < count && voice.timesLeft > 0; ++i) {
            std::int16_t sample;
            std::memcpy(&sample, voice.samples->data() + voice.at, sizeof sample);
            // Added as int, so the sum cannot wrap round: 30000 + 10000 becomes 32767.
            out[i] = static_cast<std::int16_t>(std::clamp(out[i] + sample, -32768, 32767));
            voice.at += sizeof sample;
            // With no whole sample left the voice returns to its own start, not to the beginning
            // of the sound. The next time round goes on within the same buffer, so a loop has no
            // gap.
            if (voice.at + sizeof sample > voice.samples->size()) {
                voice.at = voice.start;
                --voice.timesLeft;
            }
        }
    }
    // Calls finished_ only in the buffer where the last voice ran out, not in the silent ones
    // after it. The lock is held at that moment, and the sound's end is mixed but not yet heard.
    if (std::erase_if(voices_, [](const Voice& voice) { return voice.timesLeft <= 0; }) && voices_.empty() && finished_)
        finished_();
}

}  // namespace platform
