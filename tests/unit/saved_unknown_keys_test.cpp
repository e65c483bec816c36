// Keys of a saved game that this game does not know are dropped at the next
// save, with one message naming them, so that nothing foreign grows a save.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/headless_game.h"
#include "driver/script_runner.h"
#include "platform/common/file_record.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"

namespace {

using platform::Value;

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::filesystem::path(SIXROOMS_SOURCE_DIR) / "art");
    return art;
}

TEST(SavedUnknownKeys, AreDroppedAtTheNextSaveWithOneMessage) {
    // Declared outside the inner block, since the saved file is read after the game is gone.
    platform::TempFolder store;
    // The control character gives a key that is awkward to print. Its length is passed explicitly:
    // three letters, the character and four letters make 8.
    Value record = {{"lastFrame", 5}, {"stone_taken", true}, {"bulky", std::string(10 * 1024 * 1024, 'x')},
                    {std::string("odd\x01name", 8), 1}};
    // Twelve keys, extra0 to extra11, which with the two above make the 14 of the message.
    for (int i = 0; i < 12; ++i) record["extra" + std::to_string(i)] = i;
    std::ofstream(store.path() / "tarnix.json") << record.dump();

    ::testing::internal::CaptureStderr();
    {
        driver::HeadlessGame game(gameArt(), {store.path(), false, 0});
        // Two deactivations, so that a message repeated at a second save would break the exact
        // comparison below.
        std::istringstream script("wait 8000\ntap loadbtn\nwait 100\ndeactivate\nactivate\ndeactivate\n");
        std::ostringstream out;
        EXPECT_EQ(driver::runScript(game, script, out), 0) << out.str();
    }
    const std::string messages = ::testing::internal::GetCapturedStderr();

    // Ten names are listed in text order, so extra10 and extra11 come before extra2. The 4 left
    // over are extra7, extra8, extra9 and the odd name.
    EXPECT_EQ(messages,
              "sixrooms: the saved game held 14 keys this game does not know, dropped: \"bulky\", \"extra0\", "
              "\"extra1\", \"extra10\", \"extra11\", \"extra2\", \"extra3\", \"extra4\", \"extra5\", \"extra6\" and "
              "4 more\n");
    const Value saved = platform::FileRecord::peek(store.path(), "tarnix");
    EXPECT_EQ(saved.value("stone_taken", false), true);
    EXPECT_EQ(saved.value("lastFrame", 0), 5);
    EXPECT_FALSE(saved.contains("bulky"));
    EXPECT_FALSE(saved.contains("extra0"));
    // The unknown text alone was 10 MiB, so a size below 100,000 bytes shows that it is gone from
    // the file and not merely hidden on reading.
    EXPECT_LT(std::filesystem::file_size(platform::FileRecord::fileOf(store.path(), "tarnix")), 100'000u);
}

}  // namespace
