// Pictures, picture assets and data files from the assets folder: a PNG
// loads as premultiplied pixels, a damaged one or one outside the folder
// fails with a reason.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "platform/common/temp_folder.h"
#include "platform/sdl_media/file_assets.h"

namespace {

namespace fs = std::filesystem;

// A 3 x 2 PNG: opaque red, then half-transparent white, the rest transparent.
void writePng(const fs::path& file) {
    // With 32 bits in ARGB order each pixel is one Uint32, written 0xAARRGGBB. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, 0);
    auto* pixels = static_cast<Uint32*>(s->pixels);
    // Both pixels lie in the top row, so the index is simply x and the pitch does not matter.
    pixels[0] = 0xFFFF0000u;
    pixels[1] = 0x80FFFFFFu;
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);
}

struct Folder {
    platform::TempFolder temp;
    // Needs temp declared before it. It is also built before the constructor body writes the
    // files, so they have to be found when asked for, not at construction.
    sdl::FileAssets assets{temp.path()};

    Folder() {
        fs::create_directories(temp.path() / "pictures");
        writePng(temp.path() / "pictures" / "Dot.png");
        std::ofstream(temp.path() / "list.xml") << "<l/>";
        std::ofstream(temp.path() / "broken.png") << "not a picture";
    }
    platform::PictureResult load(const std::string& address) {
        // This stays as the result if the callback has not run by the time load returns. The
        // callback holds a reference to out, so it must not run later.
        platform::PictureResult out{nullptr, "never answered"};
        assets.load(address, [&](platform::PictureResult r) { out = std::move(r); });
        return out;
    }
};

TEST(FileAssets, APngLoadsAsPremultipliedPixels) {
    Folder folder;
    platform::PictureResult result = folder.load("pictures/Dot.png");
    ASSERT_TRUE(result.picture) << result.error;
    EXPECT_EQ(result.picture->width(), 3);
    EXPECT_EQ(result.picture->height(), 2);
    EXPECT_EQ(result.picture->at(0, 0), 0xFFFF0000u);
    // Each colour is scaled by alpha: 0xFF * 0x80 / 0xFF = 0x80, so 0x80FFFFFF becomes 0x80808080.
    // Opaque red stays as it was.
    EXPECT_EQ(result.picture->at(1, 0), 0x80808080u);
    EXPECT_EQ(result.picture->at(2, 1), 0u);
    // A picture asset is asked for by bare name, without the pictures folder or the .png ending
    // that load needs.
    ASSERT_TRUE(folder.assets.picture("Dot"));
    EXPECT_EQ(folder.assets.picture("Dot")->width(), 3);
}

TEST(FileAssets, WhatCannotBeLoadedFailsWithAReason) {
    Folder folder;
    // In turn: no such file, a file that is no PNG, a path climbing out of the folder, an absolute
    // path, a web address and no address.
    for (const char* address : {"missing.png", "broken.png", "../pictures/Dot.png", "/etc/hostname",
                                "http://example.org/a.png", ""}) {
        platform::PictureResult result = folder.load(address);
        EXPECT_FALSE(result.picture) << address;
        EXPECT_FALSE(result.error.empty()) << address;
    }
    EXPECT_FALSE(folder.assets.picture("Nothing"));
    EXPECT_FALSE(folder.assets.picture("../Dot"));
}

TEST(FileAssets, DataFilesAreReadInsideTheFolderOnly) {
    Folder folder;
    // The text comes back exactly as written, with no line end added.
    EXPECT_EQ(folder.assets.text("list.xml"), "<l/>");
    EXPECT_FALSE(folder.assets.text("none.xml"));
    EXPECT_FALSE(folder.assets.text("../list.xml"));
}

}  // namespace
