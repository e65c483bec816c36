// sixrooms: the game in a window, or headless for scripts and screenshots.

#include <CLI/CLI.hpp>
#include <iostream>
#include <limits>

#include "app/data_paths.h"
#include "app/number_options.h"
#include "app/version.h"
#include "driver/commands.h"
#include "driver/driver.h"
#include "driver/monkey.h"
#include "driver/termination.h"
#include "game/needed_art.h"
#include "driver/screenshot.h"
#include "platform/sdl/desktop.h"
#include "runtime/art_loader.h"

namespace {

constexpr long long kMaxMonkeySteps = driver::kMaxMonkeySteps;
constexpr double kMaxWaitMs = driver::kMaxWaitMs;

}  // namespace

// Parses the options, loads and checks the art, then runs exactly one mode: monkey, script,
// screenshot or window. Bad options and broken art end with status 2 before any mode starts;
// otherwise the status is the one the chosen mode returns.
int main(int argc, char** argv) {
    CLI::App app{"Six Rooms: escape from a house of six rooms"};
    bool headless = false, windowed = false, fullScreen = false, continueSaved = false;
    std::string script, store, ads = "none", shot, artFolder, record, replay;
    std::uint64_t seed = 0;
    long long monkeySteps = 0;
    double afterMs = 0;
    // These names are the headings under which the help text groups the options.
    const std::string play = "Playing", driver = "Driving the game headless", shots = "Screenshots",
                      development = "Development", information = "Information";
    app.add_flag("--window", windowed, "Play in a window (the default)")->group(play);
    app.add_flag("--fullscreen", fullScreen, "Play full screen (F11 or Alt+Enter switch while playing)")->group(play);
    app.add_option("--store", store, "Folder of the saved game (default: the per-user data folder)")
        ->type_name("FOLDER")
        ->group(play);
    app.add_option("--record", record, "Play in the window and write the session to FILE as a driver script")
        ->type_name("FILE")
        ->group(play);
    app.add_option("--replay", replay, "Play a recorded session in the window at real speed")
        ->type_name("FILE")
        ->group(play);
    app.add_flag("--headless", headless, "Run without a window (with --script or --monkey)")->group(driver);
    app.add_option("--script", script, "Driver script to run, - for standard input")->type_name("FILE")->group(driver);
    // The least allowed value is 1, so a monkeySteps of 0 can stand for an option that was not
    // given.
    app.add_option("--monkey", monkeySteps, "Random play of N steps, checked after each")
        ->check(app::wholeNumberFrom(1, kMaxMonkeySteps))
        ->type_name("N")
        ->group(driver);
    app.add_flag("--continue", continueSaved, "With --monkey: continue the saved game in --store, never erasing it")
        ->group(driver);
    app.add_option("--seed", seed, "Seed for any randomness")
        ->check(app::wholeNumberFrom(0, std::numeric_limits<std::uint64_t>::max()))
        ->type_name("N")
        ->group(driver);
    app.add_option("--ads", ads, "Advert client under the driver")->check(CLI::IsMember({"none", "fake"}))->group(driver);
    app.add_option("--shot", shot, "Write one screenshot (PNG) headless and exit")->type_name("FILE")->group(shots);
    app.add_option("--after", afterMs, "Virtual milliseconds to run before --shot")
        ->check(app::finiteNumberFrom(0, kMaxWaitMs))
        ->type_name("MS")
        ->group(shots);
    app.add_option("--art", artFolder, "Folder of the art library")->type_name("FOLDER")->group(development);
    app.set_help_flag("-h,--help", "Show these options and exit")->group(information);
    app.set_version_flag("--version", app::versionText(), "Show the version and the build, and exit")->group(information);
    app.footer("In the game, Escape asks to leave and F11 switches full screen. More in sixrooms(6).\n");
    // The rules between options throw the same kind of error as the parser, so a bad combination
    // is reported and ends just like a misspelt option.
    try {
        app.parse(argc, argv);
        const bool monkey = monkeySteps > 0;
        // True when both or neither are given. With neither, script.empty() is true and !monkey is
        // true; with both, each side is false; with just one of them the sides differ and the run
        // goes on.
        if (headless && script.empty() == !monkey)
            throw CLI::ValidationError("--headless", "needs either --script FILE or --monkey N");
        if (windowed && fullScreen) throw CLI::ValidationError("--window", "and --fullscreen exclude each other");
        if (headless && (windowed || fullScreen))
            throw CLI::ValidationError("--headless", "runs without a window (no --window or --fullscreen)");
        if (!headless && !script.empty()) throw CLI::ValidationError("--script", "goes with --headless");
        if (!headless && monkey) throw CLI::ValidationError("--monkey", "goes with --headless");
        // A continued game needs a folder to be read from, so an empty store is refused here
        // rather than falling back to the default folder.
        if (continueSaved && (!monkey || store.empty()))
            throw CLI::ValidationError("--continue", "goes with --monkey N and --store FOLDER");
        if (!record.empty() && (headless || !shot.empty()))
            throw CLI::ValidationError("--record", "records a session in the window");
        // Recording together with replaying is refused here; the test for --record above does not
        // look at --replay.
        if (!replay.empty() && (headless || !shot.empty() || !record.empty()))
            throw CLI::ValidationError("--replay", "plays a recording in the window (headless: --headless --script FILE)");
    } catch (const CLI::ParseError& e) {
        // Help and version requests also arrive here as exceptions: exit() prints their text and
        // returns 0. Its various error codes are all folded into 2.
        int status = app.exit(e);
        return status == 0 ? 0 : 2;
    }

    const app::DataFolders data = app::findDataFolders();
    rt::ArtLibrary art;
    try {
        // Giving --art replaces the art folder alone; pages and sounds still come from the folders
        // found above.
        art = rt::loadArtLibrary(artFolder.empty() ? data.art : std::filesystem::path(artFolder));
    } catch (const std::exception& e) {
        std::cerr << "sixrooms: broken art: " << e.what() << "\n";
        return 2;
    }
    // Checked before any mode starts, so that a missing symbol shows up now and not in the middle
    // of a game. The loop prints each missing name before the program ends, so one run lists them
    // all.
    const std::vector<std::string> missing = game::missingBoundSymbols(art);
    for (const std::string& symbol : missing)
        std::cerr << "sixrooms: broken art: no symbol " << symbol << ", which the game needs (is its art file missing?)\n";
    if (!missing.empty()) return 2;

    // Set up before the run begins, and only for headless runs, the monkey's as well as the
    // script's.
    if (headless) driver::watchForTermination();
    // The check after parsing lets only one of monkey and script through, so the order of these
    // two branches does not matter. The values in braces are matched to the options by position
    // and must keep their order.
    if (headless && monkeySteps > 0)
        return driver::runMonkey(
            art, {monkeySteps, seed, store, driver::defaultReproducer(seed), continueSaved, {}}, std::cout);
    if (headless) return driver::runHeadless(art, {script, store, ads, seed, data.pages, data.assets});
    // Tested before the window is opened, so --shot needs no --headless beside it.
    if (!shot.empty()) return driver::runShot(art, {shot, afterMs, store, seed, data.pages, data.assets}, std::cerr);
    // The window is what remains when no other mode was chosen, which is why the windowed flag is
    // not passed on: it only takes part in the checks above.
    desktop::DesktopOptions options{
        .assets = data.assets, .storeFolder = store, .pages = data.pages, .seed = seed, .record = record, .replay = replay,
        .fullScreen = fullScreen};
    return desktop::runWindow(art, options);
}
