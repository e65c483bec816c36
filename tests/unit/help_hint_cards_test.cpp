// The hint cards: each hint button opens its own card whatever card was
// showing, the close button puts the clip back to its empty frame, and every
// card carries its buttons and its words in three steps, the code only in
// the last.

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "help/hint_cards.h"
#include "help/hint_clip.h"
#include "world_fixture.h"

namespace {

using testing_world::WorldGame;

constexpr const char* kStepTexts[] = {"nudge_txt", "where_txt", "answer_txt"};

// A hint button made from its art symbol and put on the screen, as a
// close-up would carry it.
rt::Clip& placeButton(WorldGame& world, std::string_view buttonClass) {
    rt::ClipPtr made = world.stage().instantiate(std::string(buttonClass), "hb");
    rt::Clip* button = world.ads().addChild(made);
    button->x = 782;
    button->y = 20;
    button->enter();
    return *button;
}

void tapHintMc(WorldGame& world, rt::Clip& button) {
    const rt::Point at = *driver::tapPoint(*button.child("HintMc"));
    world.stage().pointerDown(at.x, at.y);
    world.stage().pointerUp(at.x, at.y);
}

TEST(HintCards, EachButtonOpensOnlyItsOwnCardWhateverWasOpen) {
    WorldGame world;
    rt::Clip& hint = world.clip("hint");
    std::set<std::string_view> classes;
    for (const game::HintCard& entry : game::kHintCards) {
        classes.insert(entry.buttonClass);
        rt::Clip& button = placeButton(world, entry.buttonClass);
        for (int before : {game::HintClip::kClosedFrame, 2, 50, entry.card}) {
            hint.gotoAndStop(before);
            world.headless.sound().clear();
            tapHintMc(world, button);
            EXPECT_EQ(hint.currentFrame(), entry.card) << entry.buttonClass << " over card " << before;
            EXPECT_TRUE(world.headless.sound().log().empty()) << entry.buttonClass;
        }
        world.ads().removeChild(&button);
    }
    EXPECT_EQ(classes.size(), game::kHintCards.size());
}

TEST(HintCards, TheCardsAreFramesTwoToFiftyOneButtonEach) {
    std::set<int> cards;
    for (const game::HintCard& entry : game::kHintCards) cards.insert(entry.card);
    ASSERT_EQ(cards.size(), game::kHintCards.size());
    EXPECT_EQ(*cards.begin(), game::HintClip::kFirstCard);
    EXPECT_EQ(*cards.rbegin(), game::HintClip::kLastCard);
}

// The buttons are placed with the close-ups' art: a close-up redrawn without
// its button leaves a card unreachable. A card may open from more than one
// close-up (a pick-up shows the card of the puzzle its item serves), but a
// button never stands in a room look, the first frame of a hotspot.
TEST(HintCards, EveryButtonIsPlacedAndNeverInARoomLook) {
    std::map<std::string, int> placed;
    for (const auto& [name, symbol] : testing_world::gameArt().all())
        for (const rt::Placement& p : symbol->placements)
            for (const game::HintCard& entry : game::kHintCards)
                if (p.symbol == entry.buttonClass) {
                    ++placed[p.symbol];
                    EXPECT_FALSE(symbol->frameCount > 1 && p.frames.contains(1))
                        << p.symbol << " shows in the room look of " << name;
                }
    for (const game::HintCard& entry : game::kHintCards)
        EXPECT_GE(placed[std::string(entry.buttonClass)], 1) << entry.buttonClass << " (card " << entry.card << ")";
}

// The words come from the art's text file: a card without them, or without
// its close and more buttons, would leave the player stuck on it.
TEST(HintCards, EveryCardHasItsButtonsTitleAndThreeSteps) {
    WorldGame world;
    rt::Clip& hint = world.clip("hint");
    for (int card = game::HintClip::kFirstCard; card <= game::HintClip::kLastCard; ++card) {
        hint.gotoAndStop(card);
        for (const char* button : {"CloseMc", "MoreMc"}) {
            rt::Clip* clip = hint.child(button);
            ASSERT_NE(clip, nullptr) << button << " on card " << card;
            EXPECT_TRUE(clip->buttonMode) << button << " on card " << card;
        }
        ASSERT_NE(hint.child("stepMark"), nullptr) << "card " << card;
        ASSERT_NE(hint.child("card_title"), nullptr) << "card " << card;
        EXPECT_FALSE(hint.child("card_title")->text.empty()) << "card " << card;
        for (const char* step : kStepTexts) {
            ASSERT_NE(hint.child(step), nullptr) << step << " on card " << card;
            EXPECT_GT(hint.child(step)->text.size(), 30u) << step << " on card " << card;
        }
    }
    hint.gotoAndStop(game::HintClip::kClosedFrame);
    EXPECT_EQ(hint.child("CloseMc"), nullptr);
    EXPECT_EQ(hint.child("nudge_txt"), nullptr);
}

// The end of the run of `kind` characters from `at`.
std::size_t runEnd(const std::string& text, std::size_t at, int (*kind)(int)) {
    while (at < text.size() && kind(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// The codes an answer gives: runs of numbers ("3 5 2", "1 2 4 6 ...") and
// words in capitals ("FIREBALL"). Read by hand: GCC 12 warns falsely inside
// std::regex under the sanitizers.
std::vector<std::string> codesIn(const std::string& answer) {
    std::vector<std::string> codes;
    for (std::size_t at = 0; at < answer.size();) {
        std::size_t end = runEnd(answer, at, std::isdigit);
        if (end > at) {
            int numbers = 1;
            while (end + 1 < answer.size() && answer[end] == ' ' && std::isdigit(static_cast<unsigned char>(answer[end + 1]))) {
                end = runEnd(answer, end + 1, std::isdigit);
                ++numbers;
            }
            if (numbers > 1) codes.push_back(answer.substr(at, end - at));
        } else {
            end = runEnd(answer, at, std::isupper);
            if (end - at >= 4) codes.push_back(answer.substr(at, end - at));
            end = std::max(end, at + 1);
        }
        at = end;
    }
    return codes;
}

TEST(HintCards, CodesAreFoundInTheAnswersWords) {
    EXPECT_EQ(codesIn("Set 3 5 2 and take it; then FIREBALL, not Fi or 12."),
              (std::vector<std::string>{"3 5 2", "FIREBALL"}));
    EXPECT_EQ(codesIn("press 1 2 4 6 3 5 5 3 6 4 2 1."), std::vector<std::string>{"1 2 4 6 3 5 5 3 6 4 2 1"});
}

// The first two steps teach: they never give away what the answer tells.
TEST(HintCards, OnlyTheAnswerStepGivesTheCode) {
    WorldGame world;
    rt::Clip& hint = world.clip("hint");
    int codes = 0;
    for (int card = game::HintClip::kFirstCard; card <= game::HintClip::kLastCard; ++card) {
        hint.gotoAndStop(card);
        const std::string& answer = hint.child("answer_txt")->text;
        for (const std::string& code : codesIn(answer)) {
            ++codes;
            for (const char* step : {"nudge_txt", "where_txt"})
                EXPECT_EQ(hint.child(step)->text.find(code), std::string::npos)
                    << step << " of card " << card << " gives " << code;
        }
        EXPECT_EQ(hint.child("nudge_txt")->text.find(answer), std::string::npos) << "card " << card;
    }
    EXPECT_GT(codes, 20) << "the answers name their codes";
}

TEST(HintCards, CloseShowsTheEmptyFrameAndASecondCloseKeepsIt) {
    for (int card : {17, 50}) {
        WorldGame world;
        auto& hint = static_cast<game::HintClip&>(world.clip("hint"));
        hint.gotoAndStop(card);
        world.tap("hint/CloseMc");
        EXPECT_EQ(hint.currentFrame(), game::HintClip::kClosedFrame) << card;
        hint.closeCard();
        EXPECT_EQ(hint.currentFrame(), game::HintClip::kClosedFrame) << card;
    }
}

// The card takes no input lock: around it the game answers taps.
TEST(HintCards, AnOpenCardLeavesTheGameAroundItLive) {
    WorldGame world;
    rt::Clip& hint = world.clip("hint");
    hint.gotoAndStop(20);
    world.tap("Right_btn");
    world.stage().advanceBy(20);
    EXPECT_EQ(world.ads().currentLabel(), "f1");
    EXPECT_FALSE(world.game().vars.Hint_clicked);
    EXPECT_EQ(world.clip("hint").currentFrame(), 20);
}

}  // namespace
