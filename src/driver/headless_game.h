#pragma once
// The game under the driver: a session on stand-in services (logging sound
// and browser, a switchable network, the headless device, the file store on
// one folder, the fake advert client or none). Relaunching throws all of it
// away, unsaved state included, and starts again on the same store folder.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/headless/fake_ad_client.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/logging_browser.h"
#include "platform/headless/logging_sound.h"
#include "platform/headless/switchable_network.h"
#include "runtime/art_model.h"
#include "shell/session.h"

namespace driver {

struct HeadlessSetup {
    std::filesystem::path storeFolder;
    bool fakeAds = false;
    std::uint64_t seed = 0;
};

class HeadlessGame {
public:
    // Starts the program at virtual time 0. `pages` holds the walkthrough and
    // privacy pages (empty: the source tree's). Pictures and data files come
    // from `assetsFolder`; with none, the game runs without them.
    HeadlessGame(const rt::ArtLibrary& art, HeadlessSetup setup, std::filesystem::path pages = {},
                 std::filesystem::path assetsFolder = {});
    ~HeadlessGame();

    void relaunch();
    // Relaunches with another seed, kept for later relaunches.
    void relaunchWithSeed(std::uint64_t seed);

    // The game as a host drives it; `stage()` is its stage.
    game::Session& session();
    rt::Stage& stage();
    // Null while no game root runs.
    game::Inspectable* game();
    platform::LoggingSound& sound();
    platform::LoggingBrowser& browser();
    platform::SwitchableNetwork& network();
    platform::HeadlessDevice& device();
    // Null unless the fake advert client was asked for.
    platform::FakeAdClient* fakeAds();
    const std::filesystem::path& storeFolder() const { return setup_.storeFolder; }

private:
    struct Launch;

    const rt::ArtLibrary& art_;
    HeadlessSetup setup_;
    std::filesystem::path pages_;
    std::filesystem::path assetsFolder_;
    std::unique_ptr<Launch> launch_;
};

}  // namespace driver
