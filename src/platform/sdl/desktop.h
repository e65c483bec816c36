#pragma once
// The desktop front end: the game in a window.

#include <cstdint>
#include <filesystem>

#include "runtime/art_model.h"

namespace desktop {

struct DesktopOptions {
    std::filesystem::path assets;       // folder holding sounds/
    std::filesystem::path storeFolder;  // empty: the per-user data folder
    std::filesystem::path pages;        // the walkthrough and privacy pages
    std::uint64_t seed = 0;             // for any randomness (the snow)
    std::filesystem::path record;       // non-empty: the session is recorded there (replacing it)
    std::filesystem::path replay;       // non-empty: this recording is played instead
    bool fullScreen = false;            // the window starts full screen
};

// Opens the window and plays until it is closed. Exit status 2 without a
// display, or when the recording to replay or to record into is refused.
int runWindow(const rt::ArtLibrary& art, const DesktopOptions& options);

}  // namespace desktop
