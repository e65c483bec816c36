/*
 * Checks how art files become a library of symbols, and how faulty ones are refused. A table of
 * broken texts goes through parsing and a check of the whole library, and each must raise an
 * ArtError naming file, symbol and field. A folder of good art is loaded once and shared by the
 * tests that read frames, labels, shapes and placements back. The remaining tests build small
 * texts or objects in place, for inheritance, keyframe interpolation, duplicate names and the
 * nesting limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/art_loader.h"

namespace {

using rt::ArtError;
using rt::ArtLibrary;

const std::string kArtData = std::string(SIXROOMS_TEST_DATA) + "/art/";

// Parses one file's text as art/case.json and checks the library.
ArtLibrary parseAndCheck(const std::string& text) {
    // The check comes after the parse because a symbol may place one that is defined later in the
    // file, so references can be judged only once all symbols are in. A base named by "extends" is
    // different: it has to be defined earlier.
    ArtLibrary library;
    rt::parseArtFile(text, "art/case.json", library);
    rt::checkArtLibrary(library);
    return library;
}

// One faulty text and the error it must raise. File, symbol and field are compared in full, while
// problem need only occur somewhere in the message.
struct BrokenArt {
    const char* what;
    const char* text;
    // Empty when the fault cannot be tied to a named symbol: a syntax error, an unknown top-level
    // key or a symbol lacking its name.
    const char* symbol;
    // Path from the symbol down, or from the top of the file when no symbol is named. Indexes
    // count from 0 in file order, even where a depth would sort the child elsewhere.
    const char* field;
    const char* problem;  // part of the message
};

// Frames count from 1 and spans include both ends. Spans 1 to 5 and 5 to 9 therefore share frame
// 5, and an instance name used in both is refused with "frames 5..5". A single number stands for a
// span of one frame: 2 in a symbol of the default one frame reads as "2..2 is outside 1..1". For
// symbols that place each other, the error falls on the one whose placement closes the circle,
// here B.
const BrokenArt kBrokenArt[] = {
    {"syntax error", R"({"symbols": [ {"name": "A",, } ]})", "", "", "line 1"},
    {"unknown top-level key", R"({"symbol": []})", "", "symbol", "unknown key"},
    {"symbol without a name", R"({"symbols": [{"frames": 2}]})", "", "symbols[0].name", "missing required field"},
    {"unknown placed symbol", R"({"symbols": [{"name": "A", "children": [{"symbol": "Nope"}]}]})", "A",
     "children[0].symbol", "places unknown symbol \"Nope\""},
    {"child span past the end",
     R"({"symbols": [{"name": "B"}, {"name": "A", "frames": 10, "children": [{"symbol": "B", "frames": [2, 12]}]}]})",
     "A", "children[0].frames", "frame span 2..12 is outside 1..10"},
    {"reversed shape span", R"({"symbols": [{"name": "A", "frames": 9, "shapes": [{"rect": [0,0,1,1], "frames": [5, 3]}]}]})",
     "A", "shapes[0].frames", "frame span 5..3 is reversed"},
    {"field span past the end", R"({"symbols": [{"name": "A", "texts": [{"field": "t", "at": [0,0,9,9], "frames": 2}]}]})",
     "A", "texts[0].frames", "frame span 2..2 is outside 1..1"},
    {"label past the end", R"({"symbols": [{"name": "A", "frames": 10, "labels": {"s1": 11}}]})", "A", "labels.s1",
     "label frame 11 is outside 1..10"},
    {"label given twice", R"({"symbols": [{"name": "A", "frames": 3, "labels": {"s1": 1, "s1": 2}}]})", "A",
     "labels.s1", "key given twice"},
    {"two labels on one frame", R"({"symbols": [{"name": "A", "frames": 3, "labels": {"a": 2, "b": 2}}]})", "A",
     "labels.b", "frame 2 already has the label \"a\""},
    {"instance name shared on a frame",
     R"({"symbols": [{"name": "B"}, {"name": "A", "frames": 9, "children": [
         {"name": "m1", "symbol": "B", "frames": [1, 5]}, {"name": "m1", "symbol": "B", "frames": [5, 9]}]}]})",
     "A", "children[1].name", "instance name \"m1\" is also used by children[0] on frames 5..5"},
    {"child named like a text field",
     R"({"symbols": [{"name": "B"}, {"name": "A", "texts": [{"field": "t", "at": [0,0,9,9]}],
         "children": [{"name": "t", "symbol": "B"}]}]})",
     "A", "children[0].name", "also used by texts[0]"},
    {"keyframe outside the span",
     R"({"symbols": [{"name": "B"}, {"name": "A", "frames": 20, "children": [
         {"symbol": "B", "frames": [1, 10], "keys": [{"frame": 1}, {"frame": 14, "x": 5}]}]}]})",
     "A", "children[0].keys[1].frame", "keyframe 14 is outside the span 1..10"},
    {"keyframes out of order",
     R"({"symbols": [{"name": "B"}, {"name": "A", "frames": 9, "children": [
         {"symbol": "B", "keys": [{"frame": 4}, {"frame": 2}]}]}]})",
     "A", "children[0].keys[1].frame", "does not come after keyframe 4"},
    {"keys mixed with shorthand",
     R"({"symbols": [{"name": "B"}, {"name": "A", "children": [{"symbol": "B", "at": [1, 2], "keys": [{"frame": 1}]}]}]})",
     "A", "children[0].at", "not both"},
    {"bad colour", R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1], "fill": "#12345"}]}]})", "A",
     "shapes[0].fill", "bad colour \"#12345\""},
    {"bad gradient colour",
     R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1],
         "gradient": {"from": [0,0], "to": [1,1], "colors": ["#fff", "white"]}}]}]})",
     "A", "shapes[0].gradient.colors[1]", "bad colour"},
    {"one-colour gradient",
     R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1],
         "gradient": {"from": [0,0], "to": [1,1], "colors": ["#fff"]}}]}]})",
     "A", "shapes[0].gradient.colors", "two colours or more"},
    {"gradient stops falling",
     R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1],
         "gradient": {"from": [0,0], "to": [1,1], "colors": ["#fff", "#888", "#000"], "stops": [0, 0.8, 0.5]}}]}]})",
     "A", "shapes[0].gradient.stops", "rise from 0 to 1"},
    {"radial gradient with a line's end",
     R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1],
         "gradient": {"center": [0,0], "radius": 5, "to": [1,1], "colors": ["#fff", "#000"]}}]}]})",
     "A", "shapes[0].gradient.to", "unknown key"},
    {"shadow with a bad key",
     R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1], "shadow": {"offset": [2, 2], "soft": 3}}]}]})",
     "A", "shapes[0].shadow.soft", "unknown key"},
    {"unknown material", R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1], "material": "stone"}]}]})", "A",
     "shapes[0].material", "unknown material \"stone\""},
    {"text with a shadow",
     R"({"symbols": [{"name": "A", "shapes": [{"text": "Hi", "at": [0,0,9,9], "shadow": {}}]}]})", "A", "shapes[0]",
     "neither shadow nor material"},
    {"frame count as text", R"({"symbols": [{"name": "A", "frames": "10"}]})", "A", "frames",
     "expected a whole number, found the text \"10\""},
    {"short box", R"({"symbols": [{"name": "A", "shapes": [{"rect": [0, 0, 5]}]}]})", "A", "shapes[0].rect",
     "expected an array of 4 numbers"},
    {"number beyond any drawing", R"({"symbols": [{"name": "A", "shapes": [{"rect": [1e300, 0, 1, 1]}]}]})", "A",
     "shapes[0].rect[0]", "expected a number between -1e9 and 1e9"},
    {"alpha as a percentage", R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1], "alpha": 50}]}]})", "A",
     "shapes[0].alpha", "50 is outside 0..1"},
    {"placement without symbol", R"({"symbols": [{"name": "A", "children": [{"name": "m1"}]}]})", "A",
     "children[0].symbol", "missing required field"},
    {"typo in a key", R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1], "fil": "#fff"}]}]})", "A",
     "shapes[0].fil", "unknown key"},
    {"text key on a rectangle", R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1], "size": 20}]}]})", "A",
     "shapes[0].size", "only text shapes"},
    {"shape of two kinds", R"({"symbols": [{"name": "A", "shapes": [{"rect": [0,0,1,1], "ellipse": [0,0,1,1]}]}]})",
     "A", "shapes[0]", "found both \"rect\" and \"ellipse\""},
    {"shape of no kind", R"({"symbols": [{"name": "A", "shapes": [{"fill": "#fff"}]}]})", "A", "shapes[0]",
     "needs one of rect"},
    {"unknown alignment",
     R"({"symbols": [{"name": "A", "texts": [{"field": "t", "at": [0,0,9,9], "align": "middle"}]}]})", "A",
     "texts[0].align", "unknown alignment"},
    {"symbol placing itself", R"({"symbols": [{"name": "A", "children": [{"symbol": "A"}]}]})", "A",
     "children[0].symbol", "places itself: \"A\" -> \"A\""},
    {"symbols placing each other",
     R"({"symbols": [{"name": "A", "children": [{"symbol": "B"}]}, {"name": "B", "children": [{"symbol": "A"}]}]})",
     "B", "children[0].symbol", "places itself: \"A\" -> \"B\" -> \"A\""},
    {"child counted in file order despite depth",
     R"({"symbols": [{"name": "B"}, {"name": "A", "children": [{"symbol": "B", "depth": 5}, {"symbol": "Nope"}]}]})",
     "A", "children[1].symbol", "unknown symbol"},
    {"unknown base", R"({"symbols": [{"name": "A", "extends": "Later"}, {"name": "Later"}]})", "A", "extends",
     "unknown base symbol \"Later\""},
    {"same name twice in a file", R"({"symbols": [{"name": "A"}, {"name": "A"}]})", "A", "name",
     "already defined in art/case.json"},
};

// Empty fixture that turns each row of the table into a separate test.
class BrokenArtTest : public testing::TestWithParam<BrokenArt> {};

TEST_P(BrokenArtTest, MessageNamesFileSymbolAndField) {
    const BrokenArt& broken = GetParam();
    try {
        parseAndCheck(broken.text);
        // Reached only if the text was accepted. FAIL records the failure and returns, so it does
        // not end up in the handler below.
        FAIL() << "accepted: " << broken.what;
    } catch (const ArtError& error) {
        std::string message = error.what();
        EXPECT_EQ(error.file(), "art/case.json") << message;
        EXPECT_EQ(error.symbol(), broken.symbol) << message;
        EXPECT_EQ(error.field(), broken.field) << message;
        EXPECT_NE(message.find(broken.problem), std::string::npos) << message;
        // A match at position 0 only: the message has to begin with the file name.
        EXPECT_EQ(message.rfind("art/case.json: ", 0), 0u) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenArtTest, testing::ValuesIn(kBrokenArt));

// Builds the error directly, without a parser, to fix the order and the punctuation in which the
// four parts are joined.
TEST(ArtErrorTest, ReadsAsFileSymbolFieldProblem) {
    ArtError error("art/rooms.json", "Symbol5copy2_134", "children[3].frames", "frame span 2..12 is outside 1..10");
    EXPECT_STREQ(error.what(), "art/rooms.json: symbol \"Symbol5copy2_134\": field \"children[3].frames\": "
                               "frame span 2..12 is outside 1..10");
}

TEST(ArtFolderTest, BrokenJsonNamesFileAndLine) {
    try {
        rt::loadArtLibrary(kArtData + "bad_json");
        FAIL() << "broken JSON accepted";
    } catch (const ArtError& error) {
        std::string message = error.what();
        // The file is named from the loaded folder on, not by the full path, so the expectation
        // holds wherever the test data lies.
        EXPECT_EQ(error.file(), "bad_json/broken.json");
        // The text could not be read as JSON, so there is no symbol to name; the line number in
        // the message serves instead.
        EXPECT_EQ(error.symbol(), "");
        EXPECT_NE(message.find("line 3"), std::string::npos) << message;
    }
}

TEST(ArtFolderTest, SymbolInTwoFilesNamesBoth) {
    try {
        rt::loadArtLibrary(kArtData + "duplicate");
        FAIL() << "duplicate symbol accepted";
    } catch (const ArtError& error) {
        std::string message = error.what();
        // The error belongs to the file that repeats the name, and the message mentions the file
        // that had it first. This needs one.json to be read before two.json.
        EXPECT_EQ(error.file(), "duplicate/two.json");
        EXPECT_EQ(error.symbol(), "Twin");
        EXPECT_NE(message.find("duplicate/one.json"), std::string::npos) << message;
    }
}

// Shares one library among its tests, which only read it. A test that changed it would affect
// those that run after it.
class GoodArtTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the folder is not read again for each test.
    // The raw pointer is owned here and freed in TearDownTestSuite.
    static void SetUpTestSuite() { library_ = new ArtLibrary(rt::loadArtLibrary(kArtData + "good")); }
    static void TearDownTestSuite() { delete library_; }

    static const rt::Symbol& symbol(const std::string& name) {
        const rt::Symbol* found = library_->find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    static ArtLibrary* library_;
};

// A static data member that is not inline needs this definition outside the class. It stays null
// until SetUpTestSuite has run.
ArtLibrary* GoodArtTest::library_ = nullptr;

TEST_F(GoodArtTest, FramesLabelsAndFlags) {
    EXPECT_EQ(library_->size(), 4u);
    EXPECT_EQ(library_->find("Missing"), nullptr);
    const rt::Symbol& room = symbol("RoomView");
    EXPECT_EQ(room.sourceFile, "good/room.json");
    EXPECT_EQ(room.frameCount, 10);
    EXPECT_FALSE(room.loop);
    EXPECT_FALSE(room.autoplay);
    EXPECT_EQ(room.frameOfLabel("s2"), 4);
    // An unknown label gives an empty optional, not frame 0 or an exception.
    EXPECT_EQ(room.frameOfLabel("s9"), std::nullopt);
    EXPECT_EQ(room.labelAt(1), "s1");
    // labelAt answers with the closest label at or before the frame. With s1 on 1 and s2 on 4,
    // frame 3 still belongs to s1 and frame 10 to s2. A symbol without labels gives an empty text.
    EXPECT_EQ(room.labelAt(3), "s1");
    EXPECT_EQ(room.labelAt(4), "s2");
    EXPECT_EQ(room.labelAt(10), "s2");
    EXPECT_EQ(symbol("Hotspot").labelAt(1), "");
}

TEST_F(GoodArtTest, ShapesAndFields) {
    const rt::Symbol& room = symbol("RoomView");
    ASSERT_EQ(room.shapes.size(), 3u);
    // A six-digit colour carries no alpha and comes out fully opaque, 255.
    EXPECT_EQ(room.shapes[0].fill, (rt::Color{0x33, 0x44, 0x55, 255}));
    EXPECT_EQ(room.shapes[1].kind, rt::ShapeKind::Line);
    EXPECT_EQ(room.shapes[1].points.size(), 2u);
    EXPECT_EQ(room.shapes[1].frames.first, 2);
    const rt::Shape& title = room.shapes[2];
    // Comment marks inside a quoted text are part of the text and must survive the removal of real
    // comments.
    EXPECT_EQ(title.text, "// not a comment /* nor this */");
    EXPECT_EQ(title.align, rt::TextAlign::Center);
    EXPECT_TRUE(title.bold);
    EXPECT_EQ(title.fill, (rt::Color{255, 255, 255, 255}));
    ASSERT_EQ(room.texts.size(), 1u);
    EXPECT_EQ(room.texts[0].name, "timer_txt");
    EXPECT_EQ(room.texts[0].text, "0:0");
    EXPECT_EQ(room.texts[0].frames.last, 10);
}

// A derived symbol lists the base's entries before its own, so the fixed indexes below depend on
// that order. The count is asserted first because the indexes would otherwise run past the end.
TEST_F(GoodArtTest, ExtendsInheritsBaseEntriesFirst) {
    const rt::Symbol& item = symbol("Symbol83_739");
    EXPECT_EQ(item.frameCount, 2);
    EXPECT_EQ(item.frameOfLabel("picked"), 2);
    ASSERT_EQ(item.shapes.size(), 4u);
    EXPECT_EQ(item.shapes[1].stroke, (rt::Color{0xff, 0xcc, 0x00, 255}));
    EXPECT_EQ(item.shapes[1].frames.first, 2);
    const rt::Shape& ellipse = item.shapes[2];
    EXPECT_EQ(ellipse.kind, rt::ShapeKind::Ellipse);
    EXPECT_FLOAT_EQ(ellipse.x, 10);
    EXPECT_FLOAT_EQ(ellipse.y, 20);
    EXPECT_FLOAT_EQ(ellipse.w, 40);
    EXPECT_FLOAT_EQ(ellipse.h, 20);
    EXPECT_FLOAT_EQ(ellipse.alpha, 0.5f);
    EXPECT_EQ(ellipse.fill, (rt::Color{0xaa, 0x55, 0x22, 255}));
    // Asserted before use, since the next line reads through the optional.
    ASSERT_TRUE(item.shapes[3].gradient.has_value());
    EXPECT_EQ(item.shapes[3].gradient->end, (rt::Color{0, 0, 0, 255}));
}

// Long raises the frame count from 2 to 5. The first shape filled the base's whole span, 1 to 2,
// and is stretched to 1 to 5. The second stood on frame 2 alone and stays there, although that was
// the base's last frame.
TEST(ArtExtendsTest, MoreFramesStretchFullSpansOnly) {
    ArtLibrary library = parseAndCheck(R"({"symbols": [
        {"name": "Base", "frames": 2, "shapes": [{"rect": [0,0,1,1]}, {"rect": [0,0,1,1], "frames": 2}]},
        {"name": "Long", "extends": "Base", "frames": 5, "labels": {"end": 5}}]})");
    const rt::Symbol& derived = *library.find("Long");
    EXPECT_EQ(derived.shapes[0].frames.last, 5);
    EXPECT_EQ(derived.shapes[1].frames.first, 2);
    EXPECT_EQ(derived.shapes[1].frames.last, 2);
    // The label given by the derived symbol must not find its way back into the base.
    EXPECT_EQ(library.find("Base")->frameOfLabel("end"), std::nullopt);
}

// Placements are kept in depth order, whatever their order in the file. The name m1 occurs twice,
// which is allowed as long as no frame holds both.
TEST_F(GoodArtTest, PlacementsSortedByDepth) {
    const auto& children = symbol("RoomView").placements;
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].name, "m1");
    EXPECT_EQ(children[1].name, "md1");
    EXPECT_EQ(children[2].name, "m1");
    EXPECT_EQ(children[2].frames.first, 4);
    EXPECT_FALSE(children[0].animated());
    EXPECT_TRUE(children[1].animated());
}

// A placement written without "keys" still gets one, set on the first frame of its span. Lookup
// thus needs no special case, and frame 1, ahead of the key on 4, takes that key's values.
TEST_F(GoodArtTest, ShorthandIsOneKeyAtSpanStart) {
    const rt::Placement& later = symbol("RoomView").placements[2];
    ASSERT_EQ(later.keys.size(), 1u);
    EXPECT_EQ(later.keys[0].frame, 4);
    rt::Transform t = later.transformAt(1);
    EXPECT_FLOAT_EQ(t.x, 400);
    EXPECT_FLOAT_EQ(t.y, 200);
    EXPECT_FLOAT_EQ(t.scaleX, 1);
    EXPECT_TRUE(t.visible);
}

// The transform wanted on one frame. The one scale value is compared with both axes.
struct Expected {
    int frame;
    float x, y, scale, alpha;
    bool visible;
};

// Between frames 1 and 5 x goes from 0 to 40 and the scale from 1 to 2, so frame 3, halfway, has
// 20 and 1.5. From 5 to 9 y and alpha change, giving 200 and 0.5 on frame 7, while x and the scale
// keep the values they had reached. Frame 12 lies past the last frame of the symbol and repeats
// frame 9.
TEST_F(GoodArtTest, KeyframesInterpolateAndCarryOver) {
    const rt::Placement& moving = symbol("RoomView").placements[1];
    const Expected expected[] = {
        {1, 0, 100, 1, 0, true},      {3, 20, 100, 1.5f, 0, true},   {5, 40, 100, 2, 0, true},
        {7, 40, 200, 2, 0.5f, true},  {9, 40, 300, 2, 1, false},     {12, 40, 300, 2, 1, false},
    };
    for (const Expected& e : expected) {
        rt::Transform t = moving.transformAt(e.frame);
        SCOPED_TRACE("frame " + std::to_string(e.frame));
        EXPECT_FLOAT_EQ(t.x, e.x);
        EXPECT_FLOAT_EQ(t.y, e.y);
        EXPECT_FLOAT_EQ(t.scaleX, e.scale);
        EXPECT_FLOAT_EQ(t.scaleY, e.scale);
        EXPECT_FLOAT_EQ(t.alpha, e.alpha);
        EXPECT_EQ(t.visible, e.visible);
    }
}

// Sets the keys by hand, without the parser, so what is carried from key to key here is worked out
// by transformAt itself.
TEST(PlacementTest, BeforeFirstKeyTakesItsValuesAndVisibilityIsStepwise) {
    rt::Placement placement;
    placement.frames = {1, 20};
    rt::Keyframe first, second;
    first.frame = 5, first.x = 10, first.rotation = 90, first.visible = false;
    // Rotation is left unset on purpose: it must stay at the 90 of the first key and not turn back
    // towards 0.
    second.frame = 15, second.x = 30, second.visible = true;
    placement.keys = {first, second};
    EXPECT_FLOAT_EQ(placement.transformAt(1).x, 10);
    EXPECT_FALSE(placement.transformAt(1).visible);
    // Frame 10 is halfway from key 5 to key 15, so x is 10 + (30 - 10) * 5 / 10 = 20.
    EXPECT_FLOAT_EQ(placement.transformAt(10).x, 20);
    EXPECT_FLOAT_EQ(placement.transformAt(10).rotation, 90);
    // Visibility is not blended: the first key's value holds through frame 14 and changes on frame
    // 15 itself.
    EXPECT_FALSE(placement.transformAt(14).visible);
    EXPECT_TRUE(placement.transformAt(15).visible);
}

// A second add under the same name throws std::invalid_argument and must leave the first symbol
// where it was, so the reference returned earlier stays usable.
TEST(ArtLibraryTest, AddingANameTwiceIsRefused) {
    ArtLibrary library;
    rt::Symbol symbol;
    symbol.name = "A";
    rt::Symbol& added = library.add(symbol);
    EXPECT_THROW(library.add(symbol), std::invalid_argument);
    EXPECT_EQ(&added, library.find("A"));
}

}  // namespace

namespace {

// A symbol whose "data" of nested lists makes the file `depth` levels deep.
std::string artNested(int depth) {
    // Depth 64 gives 61 lists. The depth has to be at least 4, since 3 would leave "data" without
    // a value and less would make the count negative.
    const int lists = depth - 3;  // the file's object, "symbols" and the symbol's object
    return R"({"symbols": [{"name": "A", "data": )" + std::string(lists, '[') + std::string(lists, ']') + "}]}";
}

// Depth 65 is the first one refused, and 100000 tries a file far beyond it. The text also holds an
// unknown key, so getting the nesting message shows that the depth is judged before the keys are.
TEST(ArtNestingTest, FileNestingDeeperThanTheLimitIsRefusedBeforeReading) {
    for (int depth : {65, 100000}) {
        SCOPED_TRACE(depth);
        try {
            parseAndCheck(artNested(depth));
            FAIL() << "accepted";
        } catch (const ArtError& error) {
            EXPECT_EQ(error.file(), "art/case.json");
            EXPECT_NE(std::string(error.what()).find("nests deeper than 64 levels"), std::string::npos)
                << error.what();
        }
    }
    // At the limit the file is read, and what is wrong is the unknown key.
    try {
        parseAndCheck(artNested(64));
        FAIL() << "accepted";
    } catch (const ArtError& error) {
        // The key "data" is unknown to a symbol, so this message proves that a file at the limit
        // got past the depth check and was read.
        EXPECT_NE(std::string(error.what()).find("unknown key"), std::string::npos) << error.what();
    }
    // Brackets inside texts and comments are not nesting.
    EXPECT_NO_THROW(parseAndCheck("// " + std::string(100, '[') + "\n" + R"({"symbols": [{"name": ")" +
                                  std::string(100, '{') + R"("}]})"));
}

}  // namespace
