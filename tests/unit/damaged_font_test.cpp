// A damaged font is refused with its name, and what was opened before it is
// let go: under the sanitized suite a leak here fails the run.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/common/temp_folder.h"
#include "platform/sdl_media/font_files.h"
#include "platform/sdl_media/text_painter.h"

namespace {

struct DamagedFont {
    const char* name;
    bool boldDamaged;
};

TEST(DamagedFont, IsRefusedByNameAndLeavesNothingOpen) {
    std::string error;
    const auto fonts = sdl::findFontFiles(sdl::usualFontFolders(), error);
    ASSERT_TRUE(fonts) << error;
    platform::TempFolder folder;
    const auto damaged = folder.path() / "damaged.ttf";
    std::ofstream(damaged) << "not a font at all";
    for (const DamagedFont& c : {DamagedFont{"bold", true}, DamagedFont{"regular", false}}) {
        sdl::FontFiles files = *fonts;
        (c.boldDamaged ? files.bold : files.regular) = damaged;
        try {
            sdl::TextPainter painter(files);
            FAIL() << "a damaged " << c.name << " font was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("cannot open font " + damaged.string()), std::string::npos)
                << e.what();
        }
    }
    sdl::TextPainter working(*fonts);  // SDL_ttf starts again cleanly afterwards
}

}  // namespace
