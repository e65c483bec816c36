/*
 * Plays sounds through SDL's dummy audio driver and checks when the effects' and the music's
 * devices are open, what plays on them and what is reported for a bad file. The fixture writes a
 * one-second wave file into a scratch folder, and each test builds its own SdlSound on that
 * folder. Tests that need a device skip themselves when none could be opened. Closing happens some
 * time after the last sound, so it is polled for rather than checked at once.
 */
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/common/temp_folder.h"
#include "platform/sdl/sdl_sound.h"

namespace fs = std::filesystem;

namespace {

// One second of a quiet square wave, 16-bit mono 22050 Hz.
void writeTestWav(const fs::path& file) {
    constexpr std::uint32_t kRate = 22050;
    // Writes the low byte first, the order a RIFF file uses for its numbers.
    auto put = [](std::ofstream& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
    };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36, plus 22050
    // samples of 2 bytes: 44136 in a file of 44144.
    put(out, 36 + kRate * 2, 4);
    out.write("WAVEfmt ", 8);
    // The format chunk in order: its length 16, PCM, one channel, samples per second, bytes per
    // second, bytes per sample frame, bits per sample.
    for (auto [value, bytes] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {kRate, 4}, {kRate * 2, 4}, {2u, 2}, {16u, 2}})
        put(out, value, bytes);
    out.write("data", 4);
    put(out, kRate * 2, 4);
    // The level flips every 50 samples. 64536 is -1000 as a signed 16-bit number, so the wave
    // swings evenly around zero.
    for (std::uint32_t i = 0; i < kRate; ++i) put(out, (i / 50) % 2 ? 1000u : 64536u, 2);
}

// Effects playing on their own device; none while it is closed.
int effectsPlaying(const platform::SdlSound& sound) { return sound.effectsDeviceOpen() ? Mix_Playing(-1) : 0; }

class SdlSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before a test builds its SdlSound, as SDL reads the variable when it starts
        // its audio.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::create_directories(assets / "sounds");
        writeTestWav(assets / "sounds" / "button.wav");
    }
    platform::TempFolder scratch;
    // A reference into scratch, so it has to stay declared after it.
    const fs::path& assets = scratch.path();
};

TEST_F(SdlSoundTest, PlaysLoopsFromAPositionAndStops) {
    // The same calls run in both modes: with devices that close when quiet, the music gets its
    // own; with the device kept open, music and effects share one.
    for (auto quiet : {platform::SdlSound::kQuietBeforeClosing, platform::SdlSound::kKeepOpen}) {
        platform::SdlSound sound(assets, quiet);
        if (!sound.audible()) GTEST_SKIP() << "no dummy audio driver";
        sound.loop("button", 500, 3);
        sound.play("button");
        const bool apart = quiet != platform::SdlSound::kKeepOpen;
        EXPECT_EQ(sound.musicDeviceOpen(), apart) << "the music on a device of its own";
        EXPECT_TRUE(sound.loopPlaying());
        if (!apart) {
            // Checked in the shared mode only, where the count of two is the loop plus the effect.
            EXPECT_EQ(effectsPlaying(sound), 2) << "the music and the effect on the one device";
        }
        sound.stopAll();
        EXPECT_EQ(effectsPlaying(sound), 0);
        EXPECT_FALSE(sound.loopPlaying());
    }
}

TEST_F(SdlSoundTest, StartPastTheEndOrMissingAssetStaysSilent) {
    platform::SdlSound sound(assets);
    if (!sound.audible()) GTEST_SKIP() << "no dummy audio driver";
    ::testing::internal::CaptureStderr();
    sound.play("missing");
    sound.loop("missing", 0, 1);
    const std::string message = ::testing::internal::GetCapturedStderr();
    // Five seconds into a one-second file leaves nothing to play. It comes after the capture has
    // ended, so the message checked below is about the missing file alone.
    sound.loop("button", 5000, 2);
    EXPECT_EQ(effectsPlaying(sound), 0);
    EXPECT_FALSE(sound.loopPlaying());
    EXPECT_NE(message.find("missing.wav"), std::string::npos);
    // The first line break is also the last character, so there is exactly one line, although both
    // play and loop asked for the file.
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "reported once: " << message;
}

TEST_F(SdlSoundTest, ASoundFileCutShortOrGarbledIsNamedOnce) {
    writeTestWav(assets / "sounds" / "whole.wav");
    const auto whole = fs::file_size(assets / "sounds" / "whole.wav");
    fs::copy_file(assets / "sounds" / "whole.wav", assets / "sounds" / "cut.wav");
    // The header still promises 44100 bytes of samples, but the file now ends at 22072 bytes,
    // about halfway through them.
    fs::resize_file(assets / "sounds" / "cut.wav", whole / 2);
    std::ofstream(assets / "sounds" / "garbled.wav") << "RIFF, but nothing of a sound after it";
    platform::SdlSound sound(assets);
    if (!sound.audible()) GTEST_SKIP() << "no dummy audio driver";
    for (const char* name : {"cut", "garbled"}) {
        ::testing::internal::CaptureStderr();
        sound.play(name);
        sound.play(name);
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(std::string(name) + ".wav"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << "reported once: " << message;
    }
    ::testing::internal::CaptureStderr();
    // The counterpart to the two bad files: the same writer's uncut file gives no message, so the
    // messages above come from the damage.
    sound.play("whole");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Polls until `open` is false, for at most two seconds.
bool closesSoon(const std::function<bool()>& open) {
    for (int i = 0; i < 200 && open(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Asked once more after the loop, so a device that closes during the last sleep still counts.
    return !open();
}

TEST_F(SdlSoundTest, EachDeviceClosesWhileNothingPlaysOnItAndOpensForTheNextSound) {
    // A quiet time of 20 ms keeps the waits short; the 100 ms sleep below is five times as long,
    // enough for a wrongly closed device to show.
    platform::SdlSound sound(assets, std::chrono::milliseconds(20));
    if (!sound.audible()) GTEST_SKIP() << "no dummy audio driver";
    auto effectsOpen = [&] { return sound.effectsDeviceOpen(); };
    auto musicOpen = [&] { return sound.musicDeviceOpen(); };
    EXPECT_TRUE(closesSoon(effectsOpen)) << "closed before any sound";
    sound.loop("button", 0, 999);
    EXPECT_TRUE(sound.musicDeviceOpen());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(sound.musicDeviceOpen()) << "kept open while the music plays";
    EXPECT_FALSE(sound.effectsDeviceOpen()) << "music alone keeps the effects' device closed";
    sound.play("button");  // on its own device, or with the music where the driver has one output only
    // The effect lasts one second, which fits into the two seconds of polling.
    EXPECT_TRUE(closesSoon(effectsOpen)) << "closed once the effect is over, the music playing on";
    EXPECT_TRUE(sound.loopPlaying());
    sound.stopAll();
    EXPECT_TRUE(closesSoon(musicOpen)) << "closed once the music stopped";
    sound.loop("button", 500, 2);  // the samples loaded before serve the opened device again
    EXPECT_TRUE(sound.musicDeviceOpen());
    EXPECT_TRUE(sound.loopPlaying());
    sound.stopAll();
    sound.loop("button", 900, 1);  // a tenth of a second, played out
    EXPECT_TRUE(closesSoon(musicOpen)) << "closed once the music came to its end";
}

TEST(SdlSoundWithoutDevice, StaysSilent) {
    // With a driver name SDL does not know, opening the audio fails, and the object has to live on
    // without a device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    platform::SdlSound sound("/nonexistent");
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound.audible());
    // Nothing is checked after these calls: the test is that they return without a crash.
    sound.play("button");
    sound.loop("bgSound", 0, 999);
    sound.stopAll();
    // The variable belongs to the whole process, so the dummy driver is put back for tests that
    // run later.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
