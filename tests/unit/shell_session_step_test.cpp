// The step loop every host drives: what a step reports as next due, and the
// same game whatever the rate a host steps at.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "driver/clip_path.h"
#include "driver/headless_game.h"
#include "driver/tap_point.h"
#include "platform/common/file_record.h"
#include "platform/common/temp_folder.h"
#include "runtime/art_loader.h"
#include "state/saved_record.h"

namespace {

const rt::ArtLibrary& gameArt() {
    static const rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    return art;
}

void tap(game::Session& session, const std::string& path) {
    const std::optional<rt::Point> at = driver::tapPoint(driver::requireClip(session.stage().root(), path));
    ASSERT_TRUE(at) << path;
    session.pointerDown(*at);
    session.pointerUp(*at);
}

// What the player does, at virtual times that every host below meets exactly.
struct Input {
    double atMs;
    std::string tapPath;  // empty: the program is deactivated
};

const std::vector<Input> kPlay = {
    {8000, "play_btn"},          {9000, "next_btn"},          {11000, "holder/dor/m9"},
    {11100, "@Symbol208_206/w1"}, {11200, "@Symbol208_206/sk"}, {12000, "holder/Down_btn"},
    {12500, "Right_btn"},        {19000, ""},
};
constexpr double kEndMs = 21000;

// What a player would find: the screen, the clock and everything saved.
struct Seen {
    std::string label;
    platform::Value timerunss, saved;
    std::uint64_t ticks = 0;
    bool operator==(const Seen&) const = default;
};

class Host {
public:
    Host() : game_(gameArt(), {store_.path(), false, 0}) {}

    // Steps at `rate` frames a second, as a browser or a window that never sleeps.
    Seen atRate(double rate) {
        for (long frame = 1;; ++frame) {
            const double now = std::min(kEndMs, static_cast<double>(frame) * 1000.0 / rate);
            stepAndDeliver(now);
            if (now >= kEndMs) return seen();
        }
    }

    // Steps only when the game or the player has something to do.
    Seen whenDue() {
        std::optional<double> due = session().step(0).nextDueMs;
        for (double now = 0; now < kEndMs;) {
            now = std::min(due.value_or(kEndMs), kEndMs);
            if (next_ < kPlay.size()) now = std::min(now, kPlay[next_].atMs);
            due = stepAndDeliver(now);
        }
        return seen();
    }

private:
    game::Session& session() { return game_.session(); }

    std::optional<double> stepAndDeliver(double now) {
        game::StepResult result = session().step(now);
        if (result.showPicture) session().lookAtPicture();
        for (; next_ < kPlay.size() && kPlay[next_].atMs <= now; ++next_) {
            if (kPlay[next_].tapPath.empty()) session().deactivated();
            else tap(session(), kPlay[next_].tapPath);
            result = session().step(now);
        }
        return result.nextDueMs;
    }

    Seen seen() {
        game::Inspectable* game = game_.game();
        return {session().stage().root().currentLabel(), game->field("timerunss").value_or(nullptr),
                platform::FileRecord::peek(store_.path(), game::kSavedGameStore), session().stage().ticks()};
    }

    platform::TempFolder store_;
    driver::HeadlessGame game_;
    std::size_t next_ = 0;
};

TEST(SessionStep, HostsSteppingAtDifferentRatesSeeTheSameGame) {
    const Seen at60 = Host().atRate(60);
    EXPECT_EQ(at60.label, "f1");
    EXPECT_GE(at60.timerunss, 7);
    EXPECT_TRUE(at60.saved.contains("lastFrame")) << at60.saved.dump();
    EXPECT_EQ(at60.ticks, 630u);
    EXPECT_EQ(Host().atRate(30), at60);
    EXPECT_EQ(Host().whenDue(), at60);
}

TEST(SessionStep, APictureIsDueAfterSomethingHappenedAtMostOnceATick) {
    platform::TempFolder store;
    driver::HeadlessGame game(gameArt(), {store.path(), false, 0});
    game::Session& session = game.session();
    EXPECT_TRUE(session.step(0).showPicture);  // the first picture, due until looked at
    EXPECT_TRUE(session.step(0).showPicture);
    EXPECT_TRUE(session.lookAtPicture().whole);
    EXPECT_FALSE(session.step(0).showPicture);   // nothing since
    EXPECT_TRUE(session.step(100).showPicture);  // the loader plays on
    session.lookAtPicture();
    session.pointerMove({10, 10});
    const game::StepResult sameTick = session.step(100);
    EXPECT_FALSE(sameTick.showPicture);  // waits for the next tick
    ASSERT_TRUE(sameTick.nextDueMs);
    EXPECT_DOUBLE_EQ(*sameTick.nextDueMs, rt::Stage::tickTime(4));
    EXPECT_TRUE(session.step(*sameTick.nextDueMs).showPicture);
}

// A still screen wakes its host only when the clock's next second falls due.
TEST(SessionStep, AStillRoomHasNothingDueUntilTheClocksNextSecond) {
    platform::TempFolder store;
    driver::HeadlessGame game(gameArt(), {store.path(), false, 0});
    game::Session& session = game.session();
    session.step(8000);
    tap(session, "play_btn");
    session.step(9000);
    tap(session, "next_btn");
    session.step(14000);  // in the first room, the clock counting
    ASSERT_EQ(session.stage().root().currentLabel(), "main");
    session.lookAtPicture();
    const game::StepResult still = session.step(14000);
    ASSERT_TRUE(still.nextDueMs);
    EXPECT_FALSE(still.showPicture);
    EXPECT_GT(*still.nextDueMs, rt::Stage::tickTime(session.stage().ticks() + 1));
    EXPECT_LE(*still.nextDueMs, 15000);
    const platform::Value before = game.game()->field("timerunss").value_or(nullptr);
    session.step(*still.nextDueMs - 1);
    EXPECT_EQ(game.game()->field("timerunss").value_or(nullptr), before);
    const game::StepResult next = session.step(*still.nextDueMs);
    EXPECT_NE(game.game()->field("timerunss").value_or(nullptr), before);
    EXPECT_TRUE(next.showPicture);
}

}  // namespace
