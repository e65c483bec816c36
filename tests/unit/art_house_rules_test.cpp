// The house rules for the art a player sees: each rule caught on a small
// library, and the game's own art keeping all of them.

#include <gtest/gtest.h>

#include <string>

#include "runtime/art_house_rules.h"
#include "runtime/art_loader.h"

namespace {

// Runs one piece of art text through parsing, the library check and the house rules, and returns
// the messages in the order the rules give them. An empty result means the art keeps the rules. An
// exception on the way is not turned into a message; it leaves this function and fails the calling
// test.
std::vector<std::string> faultsOf(const std::string& text) {
    // New on each call, so symbols such as "Knob" and "Spot", which many cases define, never meet
    // those of another case.
    rt::ArtLibrary library;
    // The path is only a label here, since the text comes from memory. It matters all the same:
    // the messages begin with it, and the parameterised test checks for that prefix.
    rt::parseArtFile(text, "art/case.json", library);
    // Runs once the whole text is parsed, because a symbol may be placed before it is defined: in
    // "close-up without a title band", "Spot" places "Knob", which comes after it in the list.
    rt::checkArtLibrary(library);
    std::vector<std::string> out;
    // The messages are kept as strings of their own, so they stay usable after the library goes at
    // the end of this function.
    for (const rt::HouseRuleFault& f : rt::houseRuleFaults(library)) out.push_back(f.message());
    return out;
}

// A case breaks one rule or none. Art that breaks two would give two messages and fail the count
// in the test, so the text of a new case has to keep all the other rules; that is why the close-up
// cases carry a full title band, title and hint button apart from the one thing they leave out.
struct RuleCase {
    const char* what;
    // Whole art file as JSON. Boxes are x, y, width, height: a title band at [200, 0, 440, 40]
    // covers x 200 to 640 and y 0 to 40. A 40 by 40 knob at y 20 therefore reaches into it, and
    // one at y 41 is clear. Turning counts as well: a 50 by 10 knob at (210, 80) turned by -90
    // degrees covers y 30 to 80 and so enters the band.
    const char* text;
    // Compared as a substring, so a case may give the full wording or just the part that matters.
    // An empty string switches the test to expecting no message, so it can't stand for "some fault
    // or other".
    const char* fault;  // part of the one message expected; "" for none
};

// Sizes are judged as drawn, after scaling. Size 20 placed at scale 0.5 is 10 px, below the least
// of 14. Size 12 placed at 0.5 and at 1.5 is 6 and 18 px, and passes because one placement is
// readable. Clue text needs 18 px: 16 fails, while 12 at scale 2 gives 24 and passes. In the
// close-up cases frame 2 is the close-up, so a hint button on frame 1 alone does not count, nor
// does one that belongs to a spot inside a nested view.
const RuleCase kRuleCases[] = {
    {"small static text", R"({"symbols": [{"name": "A", "shapes": [{"text": "7", "at": [0, 0, 20, 20], "size": 12}]}]})",
     "symbol \"A\": field \"shapes[0].size\": text drawn 12.0 px high is below the least of 14.0 px"},
    {"text field drawn small by its placement",
     R"({"symbols": [{"name": "Label", "texts": [{"field": "t", "at": [0, 0, 50, 20], "size": 20}]},
                     {"name": "Card", "children": [{"symbol": "Label", "scale": 0.5}]}]})",
     "symbol \"Label\": field \"texts[0].size\": text drawn 10.0 px high"},
    {"text drawn small in one place and readable in another",
     R"({"symbols": [{"name": "Label", "texts": [{"field": "t", "at": [0, 0, 50, 20], "size": 12}]},
                     {"name": "Thumb", "children": [{"symbol": "Label", "scale": 0.5}]},
                     {"name": "Up", "children": [{"symbol": "Label", "scale": 1.5}]}]})",
     ""},
    {"readable text", R"({"symbols": [{"name": "A", "shapes": [{"text": "7", "at": [0, 0, 20, 20], "size": 14}]}]})", ""},
    {"clue text below the clue size",
     R"({"symbols": [{"name": "Clue", "tags": ["clue"], "shapes": [{"text": "3 8 1", "at": [0, 0, 90, 20], "size": 16}]}]})",
     "text drawn 16.0 px high is below the least of 18.0 px"},
    {"clue text enlarged enough",
     R"({"symbols": [{"name": "Clue", "tags": ["clue"], "shapes": [{"text": "3", "at": [0, 0, 20, 20], "size": 12}]},
                     {"name": "Up", "children": [{"symbol": "Clue", "scale": 2}]}]})",
     ""},
    {"colour clue without a mark",
     R"({"symbols": [{"name": "Dots", "tags": ["colour-clue"], "shapes": [{"ellipse": [9, 9, 8, 8], "fill": "#c00"}]}]})",
     "symbol \"Dots\": field \"tags\": a colour clue places no colour mark"},
    {"colour clue with a mark a level down",
     R"({"symbols": [{"name": "MarkRed", "shapes": [{"ellipse": [0, 0, 4, 4], "fill": "#fff"}]},
                     {"name": "RedDot", "children": [{"symbol": "MarkRed"}]},
                     {"name": "Dots", "tags": ["colour-clue"], "children": [{"symbol": "RedDot"}]}]})",
     ""},
    {"named child in the title band",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "Up", "frames": 2, "titleBand": {"at": [200, 0, 440, 40], "frames": 2},
                      "children": [{"name": "k1", "symbol": "Knob", "frames": 2, "at": [300, 20]}]}]})",
     "symbol \"Up\": field \"children[0]\": child \"k1\" reaches into the title band"},
    {"named child clear of the band, or on other frames",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "Up", "frames": 2, "titleBand": {"at": [200, 0, 440, 40], "frames": 2},
                      "children": [{"name": "k1", "symbol": "Knob", "frames": 2, "at": [300, 41]},
                                   {"name": "k2", "symbol": "Knob", "frames": 1, "at": [300, 0]},
                                   {"name": "k3", "symbol": "Knob", "frames": 2, "at": [150, 0], "rotation": 90}]}]})",
     ""},
    {"a layer as large as the view under the band",
     R"({"symbols": [{"name": "Nested", "shapes": [{"rect": [0, 0, 840, 520]}]},
                     {"name": "Up", "titleBand": {"at": [200, 0, 440, 40]},
                      "children": [{"name": "dor", "symbol": "Nested"}]}]})",
     ""},
    {"turned child swinging into the band",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 50, 10]}]},
                     {"name": "Up", "titleBand": {"at": [200, 0, 440, 40]},
                      "children": [{"name": "k1", "symbol": "Knob", "at": [210, 80], "rotation": -90}]}]})",
     "child \"k1\" reaches into the title band"},
    // Close-ups of a room view: a holder places the view `dor`, the view its hotspot `m1`.
    {"close-up without a title band",
     R"({"symbols": [{"name": "Spot", "frames": 2, "children": [{"name": "hint_btn", "symbol": "Knob", "frames": 2, "at": [782, 20]}]},
                     {"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     "symbol \"Spot\": field \"titleBand\": a close-up of a room view has no title band"},
    {"close-up with an empty title band",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "Spot", "frames": 2, "titleBand": {"at": [150, 0, 540, 54], "frames": 2},
                      "shapes": [{"text": "Old chest", "at": [170, 300, 500, 30], "size": 21, "frames": 2}],
                      "children": [{"name": "hint_btn", "symbol": "Knob", "frames": 2, "at": [782, 20]}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     "symbol \"Spot\": field \"titleBand\": no title stands in the close-up's title band"},
    {"close-up whose second view has no title",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "Spot", "frames": 3, "titleBand": {"at": [150, 0, 540, 54], "frames": [2, 3]},
                      "shapes": [{"text": "Old chest", "at": [170, 12, 500, 30], "size": 21, "frames": 2}],
                      "children": [{"name": "hint_btn", "symbol": "Knob", "frames": [2, 3], "at": [782, 20]}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     "symbol \"Spot\": field \"titleBand\": no title stands in the close-up's title band on frame 3"},
    {"close-up without a hint button",
     R"({"symbols": [{"name": "Spot", "frames": 2, "titleBand": {"at": [150, 0, 540, 54], "frames": 2},
                      "shapes": [{"text": "Old chest", "at": [170, 12, 500, 30], "size": 21, "frames": 2}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     "symbol \"Spot\": field \"children\": the close-up places no hint button \"hint_btn\""},
    {"hint button only on the room look's frame",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "Spot", "frames": 2, "titleBand": {"at": [150, 0, 540, 54], "frames": 2},
                      "shapes": [{"text": "Old chest", "at": [170, 12, 500, 30], "size": 21, "frames": 2}],
                      "children": [{"name": "hint_btn", "symbol": "Knob", "frames": 1, "at": [782, 20]}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     "the close-up places no hint button"},
    {"hint button away from the top right corner",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "Spot", "frames": 2, "titleBand": {"at": [150, 0, 540, 54], "frames": 2},
                      "shapes": [{"text": "Old chest", "at": [170, 12, 500, 30], "size": 21, "frames": 2}],
                      "children": [{"name": "hint_btn", "symbol": "Knob", "frames": 2, "at": [700, 440]}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     "the close-up's hint button is not at the top right corner"},
    {"close-up with its title and hint button, and a spot with no close-up",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "Spot", "frames": 2, "titleBand": {"at": [150, 0, 540, 54], "frames": 2},
                      "shapes": [{"text": "Old chest", "at": [170, 12, 500, 30], "size": 21, "frames": 2}],
                      "children": [{"name": "hint_btn", "symbol": "Knob", "frames": 2, "at": [782, 20]}]},
                     {"name": "Door", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}, {"name": "m2", "symbol": "Door"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     ""},
    {"nested view giving its close-up the title and the hint button",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "Inner", "shapes": [{"text": "Inside the chest", "at": [170, 12, 500, 30], "size": 21}],
                      "children": [{"name": "hint_btn", "symbol": "Knob", "at": [782, 20]}]},
                     {"name": "Spot", "frames": 2, "titleBand": {"at": [150, 0, 540, 54], "frames": 2},
                      "children": [{"name": "dor", "symbol": "Inner", "frames": 2}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     ""},
    {"nested view whose own spots carry the only titles",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "Box", "frames": 2, "titleBand": {"at": [150, 0, 540, 54], "frames": 2},
                      "shapes": [{"rect": [0, 0, 840, 520], "fill": "#806040", "frames": 2},
                                 {"text": "The box", "at": [170, 12, 500, 30], "size": 21, "frames": 2}],
                      "children": [{"name": "hint_btn", "symbol": "Knob", "frames": 2, "at": [782, 20]}]},
                     {"name": "Inner", "children": [{"name": "m1", "symbol": "Box"}]},
                     {"name": "Spot", "frames": 2, "titleBand": {"at": [150, 0, 540, 54], "frames": 2},
                      "shapes": [{"text": "Old chest", "at": [170, 12, 500, 30], "size": 21, "frames": 2}],
                      "children": [{"name": "dor", "symbol": "Inner", "frames": 2}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     "symbol \"Spot\": field \"children\": the close-up places no hint button"},
    {"a zoomed part writing its title over the close-up's own",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "Lock", "frames": 2, "shapes": [{"text": "The lock", "at": [170, 12, 500, 30], "size": 21, "frames": 2}]},
                     {"name": "Spot", "frames": 2, "titleBand": {"at": [150, 0, 540, 54], "frames": 2},
                      "shapes": [{"text": "Two doors", "at": [170, 12, 500, 30], "size": 21, "frames": 2}],
                      "children": [{"name": "inner", "symbol": "Lock", "frames": 2},
                                   {"name": "hint_btn", "symbol": "Knob", "frames": 2, "at": [782, 20]}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     "symbol \"Spot\": field \"children\": \"Lock\" stands a title over the close-up's own without a band below it"},
    {"a zoomed part with a band of its own under its title",
     R"({"symbols": [{"name": "Knob", "shapes": [{"rect": [0, 0, 40, 40]}]},
                     {"name": "LockBand", "shapes": [{"rect": [5, 5, 830, 49], "fill": "#fbf5e6"},
                                                     {"text": "The lock", "at": [170, 12, 500, 30], "size": 21}]},
                     {"name": "Lock", "frames": 2, "shapes": [{"rect": [0, 0, 840, 520], "fill": "#00000058", "frames": 2}],
                      "children": [{"symbol": "LockBand", "frames": 2}]},
                     {"name": "Spot", "frames": 2, "titleBand": {"at": [150, 0, 540, 54], "frames": 2},
                      "shapes": [{"text": "Two doors", "at": [170, 12, 500, 30], "size": 21, "frames": 2}],
                      "children": [{"name": "inner", "symbol": "Lock", "frames": 2},
                                   {"name": "hint_btn", "symbol": "Knob", "frames": 2, "at": [782, 20]}]},
                     {"name": "View", "children": [{"name": "m1", "symbol": "Spot"}]},
                     {"name": "Holder", "children": [{"name": "dor", "symbol": "View"}]}]})",
     ""},
};

// Needs no set-up of its own, since each case builds its library inside faultsOf.
class HouseRuleTest : public testing::TestWithParam<RuleCase> {};

// Cases with an empty fault guard against rules that catch too much, the others against rules that
// miss something or name the wrong place.
TEST_P(HouseRuleTest, FaultsAreFoundAndNamed) {
    const RuleCase& c = GetParam();
    // The case text is parsed before the branch, so art that is meant to be faultless still has to
    // parse and pass the library check.
    std::vector<std::string> faults = faultsOf(c.text);
    if (std::string(c.fault).empty()) {
        // The message after << is only evaluated when the check fails, that is when there is at
        // least one fault, so front() is never called on an empty vector.
        EXPECT_TRUE(faults.empty()) << faults.front();
        // Leaves before the checks below, which need exactly one message.
        return;
    }
    // Fatal, because the next checks read faults[0]. Asking for exactly one also shows that the
    // rule reports the fault once and that no other rule objects to the same art.
    ASSERT_EQ(faults.size(), 1u);
    // Prints the whole message on failure, as the expected part alone would not show which symbol
    // or field was named instead.
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    // Searching backwards from position 0 can only match at the very start, so this asks for the
    // prefix itself and not for the path somewhere in the message. The prefix is the path handed
    // over in faultsOf, and the two have to change together.
    EXPECT_EQ(faults[0].rfind("art/case.json: ", 0), 0u) << faults[0];
}

// No name generator is given, so the cases are numbered by their place in the table: "small static
// text" is 0 and the next one 1. A row added in the middle shifts the numbers of those after it,
// which matters to anyone who picks a case by a test filter.
INSTANTIATE_TEST_SUITE_P(Table, HouseRuleTest, testing::ValuesIn(kRuleCases));

// An unknown tag stops the parsing itself instead of becoming a house rule message. Otherwise a
// misspelt "colour-clue" would leave its symbol without the colour mark rule, and nobody would
// notice.
TEST(HouseRules, UnknownTagIsAnArtError) {
    rt::ArtLibrary library;
    // "colour" is close to the real tag "colour-clue", which the table above uses, so this also
    // shows that a partial match is not accepted. The throw has to come from parseArtFile, as
    // neither the library check nor the rules run here.
    EXPECT_THROW(rt::parseArtFile(R"({"symbols": [{"name": "A", "tags": ["colour"]}]})", "art/case.json", library),
                 rt::ArtError);
}

// Holds the real art to the same rules as the table's small libraries, so a change to an art file
// can fail here with no code touched.
TEST(HouseRules, TheGamesArtKeepsThem) {
    // The path starts from the source folder, so the test does not depend on the directory it is
    // run from.
    rt::ArtLibrary art = rt::loadArtLibrary(std::string(SIXROOMS_SOURCE_DIR) + "/art");
    // ADD_FAILURE does not end the test, so one run lists all the faults and not just the first.
    // With no faults the body never runs and the test passes.
    for (const rt::HouseRuleFault& f : rt::houseRuleFaults(art)) ADD_FAILURE() << f.message();
}

}  // namespace
