#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
    auto put = [](std::ofstream& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
    };
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    put(out, 36 + kRate * 2, 4);
    out.write("WAVEfmt ", 8);
    for (auto [value, bytes] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {kRate, 4}, {kRate * 2, 4}, {2u, 2}, {16u, 2}})
        put(out, value, bytes);
    out.write("data", 4);
    put(out, kRate * 2, 4);
    for (std::uint32_t i = 0; i < kRate; ++i) put(out, (i / 50) % 2 ? 1000u : 64536u, 2);
}

class SdlSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::create_directories(assets / "sounds");
        writeTestWav(assets / "sounds" / "button.wav");
    }
    platform::TempFolder scratch;
    const fs::path& assets = scratch.path();
};

TEST_F(SdlSoundTest, PlaysLoopsFromAPositionAndStops) {
    platform::SdlSound sound(assets);
    if (!sound.audible()) GTEST_SKIP() << "no dummy audio driver";
    sound.play("button");
    sound.loop("button", 500, 3);
    EXPECT_EQ(Mix_Playing(-1), 2);
    sound.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlSoundTest, StartPastTheEndOrMissingAssetStaysSilent) {
    platform::SdlSound sound(assets);
    if (!sound.audible()) GTEST_SKIP() << "no dummy audio driver";
    ::testing::internal::CaptureStderr();
    sound.play("missing");
    sound.loop("missing", 0, 1);
    const std::string message = ::testing::internal::GetCapturedStderr();
    sound.loop("button", 5000, 2);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_NE(message.find("missing.wav"), std::string::npos);
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "reported once: " << message;
}

TEST_F(SdlSoundTest, ASoundFileCutShortOrGarbledIsNamedOnce) {
    writeTestWav(assets / "sounds" / "whole.wav");
    const auto whole = fs::file_size(assets / "sounds" / "whole.wav");
    fs::copy_file(assets / "sounds" / "whole.wav", assets / "sounds" / "cut.wav");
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
    sound.play("whole");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// Polls until the device is closed, for at most two seconds.
bool closesSoon(const platform::SdlSound& sound) {
    for (int i = 0; i < 200 && sound.deviceOpen(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !sound.deviceOpen();
}

TEST_F(SdlSoundTest, TheDeviceClosesWhileNothingPlaysAndOpensForTheNextSound) {
    platform::SdlSound sound(assets, std::chrono::milliseconds(20));
    if (!sound.audible()) GTEST_SKIP() << "no dummy audio driver";
    EXPECT_TRUE(closesSoon(sound)) << "closed before any sound";
    sound.loop("button", 0, 999);
    EXPECT_TRUE(sound.deviceOpen());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(sound.deviceOpen()) << "kept open while a sound plays";
    EXPECT_EQ(Mix_Playing(-1), 1);
    sound.stopAll();
    EXPECT_TRUE(closesSoon(sound)) << "closed once quiet";
    sound.loop("button", 500, 2);  // the chunk loaded before serves the opened device again
    EXPECT_TRUE(sound.deviceOpen());
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST(SdlSoundWithoutDevice, StaysSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    platform::SdlSound sound("/nonexistent");
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound.audible());
    sound.play("button");
    sound.loop("bgSound", 0, 999);
    sound.stopAll();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
