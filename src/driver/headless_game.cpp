#include "driver/headless_game.h"

#include "platform/common/file_store.h"
#include "platform/sdl_media/file_assets.h"

namespace driver {

// One run of the program with its own stand-ins; the session goes first.
struct HeadlessGame::Launch {
    platform::LoggingSound sound;
    platform::FileStore store;
    platform::SwitchableNetwork network;
    platform::LoggingBrowser browser;
    platform::FakeAdClient fakeAds;
    platform::NoAdClient noAds;
    platform::HeadlessDevice device;
    sdl::FileAssets assets;
    platform::Services services;
    // Members are destroyed in reverse order of declaration, so the session, declared last, ends
    // while the services it points to still exist.
    std::unique_ptr<game::Session> session;

    Launch(const rt::ArtLibrary& art, const HeadlessSetup& setup, const std::filesystem::path& pages,
           const std::filesystem::path& assetsFolder)
        : store(setup.storeFolder), assets(assetsFolder) {
        services.sound = &sound;
        services.store = &store;
        services.network = &network;
        services.browser = &browser;
        // The cast gives both branches a common pointer type.
        services.ads = setup.fakeAds ? static_cast<platform::AdClient*>(&fakeAds) : &noAds;
        services.device = &device;
        services.settings = platform::Settings::fromBuild(pages);
        services.seed = setup.seed;
        // The assets member exists either way; leaving the pointer unset is what tells the session
        // there is no folder.
        if (!assetsFolder.empty()) services.assets = &assets;
        session = std::make_unique<game::Session>(art, services);
    }
};

HeadlessGame::HeadlessGame(const rt::ArtLibrary& art, HeadlessSetup setup, std::filesystem::path pages,
                           std::filesystem::path assetsFolder)
    : art_(art), setup_(std::move(setup)), pages_(std::move(pages)), assetsFolder_(std::move(assetsFolder)) {
    // Makes the first launch, so the accessors have one to reach from construction on.
    relaunch();
}

// Defined here because unique_ptr needs the complete Launch to destroy it, and the header only
// declares it.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::relaunch() {
    // The old run is destroyed before the new one is built. Assignment alone would build the new
    // one first, with two runs on the same store folder for a moment.
    launch_.reset();
    launch_ = std::make_unique<Launch>(art_, setup_, pages_, assetsFolder_);
    launch_->session->start();
}

void HeadlessGame::relaunchWithSeed(std::uint64_t seed) {
    setup_.seed = seed;
    relaunch();
}

game::Session& HeadlessGame::session() { return *launch_->session; }

rt::Stage& HeadlessGame::stage() { return launch_->session->stage(); }

game::Inspectable* HeadlessGame::game() { return launch_->session->game(); }

platform::LoggingSound& HeadlessGame::sound() { return launch_->sound; }

platform::LoggingBrowser& HeadlessGame::browser() { return launch_->browser; }

platform::SwitchableNetwork& HeadlessGame::network() { return launch_->network; }

platform::HeadlessDevice& HeadlessGame::device() { return launch_->device; }

platform::FakeAdClient* HeadlessGame::fakeAds() { return setup_.fakeAds ? &launch_->fakeAds : nullptr; }

}  // namespace driver
