/*
 * Tests how script text becomes values and how two values are compared. A line is split into
 * tokens, ScriptArgs reads a value from them with the help of stored variables, and `holds`
 * applies a comparison to two such values. Broken input throws ScriptError along the way, while a
 * comparison between kinds that do not match is simply false.
 */
#include <gtest/gtest.h>

#include "driver/script_args.h"
#include "driver/script_error.h"
#include "driver/script_lexer.h"
#include "driver/value_compare.h"

namespace {

using driver::CompareOp;
using driver::ScriptArgs;
using driver::ScriptError;
using driver::Value;
using driver::Variables;

Value parsed(const std::string& text, const Variables& variables = {}) {
    ScriptArgs args(driver::tokenize(text), variables);
    // finish() refuses whatever follows the value, so a test cannot pass with only the front of
    // its text read.
    Value v = args.value("a value");
    args.finish();
    return v;
}

TEST(DriverLexer, SplitsWordsTextsAndListMarks) {
    auto tokens = driver::tokenize(R"(expect  text panel/title == "say \"hi\"\\ now"  [1,"a b"])");
    std::vector<std::string> texts;
    for (const auto& t : tokens) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"expect", "text", "panel/title", "==", "say \"hi\"\\ now", "[", "1",
                                                ",", "a b", "]"}));
    // A text token keeps two forms: `text` without quotes and escapes, and `raw` as it was typed.
    EXPECT_EQ(tokens[4].kind, driver::TokenKind::Text);
    EXPECT_EQ(tokens[4].raw, R"("say \"hi\"\\ now")");
}

TEST(DriverLexer, RejectsBrokenTexts) {
    EXPECT_THROW(driver::tokenize(R"(print "open)"), ScriptError);
    EXPECT_THROW(driver::tokenize(R"(print "bad \q escape")"), ScriptError);
}

TEST(DriverLexer, IgnoresBlankAndCommentLines) {
    EXPECT_TRUE(driver::isIgnoredLine(""));
    EXPECT_TRUE(driver::isIgnoredLine("   \t"));
    EXPECT_TRUE(driver::isIgnoredLine("  # a note"));
    // A # makes a note only as the first character after blanks, not later in the line.
    EXPECT_FALSE(driver::isIgnoredLine("wait 10 # not a comment mark here"));
}

TEST(DriverValues, ReadsEveryKindOfValue) {
    EXPECT_EQ(parsed("28"), Value(28));
    EXPECT_TRUE(parsed("28").is_number_integer());
    EXPECT_TRUE(parsed("-1.5").is_number_float());
    EXPECT_EQ(parsed("-1.5"), Value(-1.5));
    EXPECT_EQ(parsed("true"), Value(true));
    EXPECT_TRUE(parsed("null").is_null());
    EXPECT_EQ(parsed(R"("text")"), Value("text"));
    // Lists may nest, mix kinds and be empty, and read the same as JSON.
    EXPECT_EQ(parsed(R"([35, [1, "a"], []])"), Value::parse(R"([35, [1, "a"], []])"));
    EXPECT_EQ(parsed("$score", {{"score", Value(46)}}), Value(46));
}

TEST(DriverValues, RejectsBadValues) {
    // Words need quotes to be texts, and inf and nan are refused although common number readers
    // take them.
    for (const char* bad : {"hello", "1x", "inf", "nan", "$unset", "[1, 2", "[1 2]", "[,]", "1.5.5"})
        EXPECT_THROW(parsed(bad), ScriptError) << bad;
}

TEST(DriverValues, WritesValuesAsAScriptWould) {
    EXPECT_EQ(driver::formatValue(parsed(R"([28, 0.5, "a\"b", true, null])")), R"([28, 0.5, "a\"b", true, null])");
    EXPECT_EQ(driver::formatValue(Value(100.0)), "100");
    // 0.1f widened to a double is about 0.1000000015; floatValue must give back the short number a
    // script would write.
    EXPECT_EQ(driver::formatValue(driver::floatValue(0.1f)), "0.1");
}

struct Comparison {
    const char* actual;
    const char* op;
    const char* expected;
    bool holds;
};

// A text equals a number only in the form the number is written in: "28" equals 28, but "28.0"
// does not. Order comparisons with a text or null on the left are false, not errors. The last row
// needs whole numbers compared as integers, since as doubles both would be 9007199254740992.
const Comparison kComparisons[] = {
    {"1", "==", "1.0", true},
    {"1", "!=", "1.0", false},
    {"0.1", "==", "0.1", true},
    {"\"28\"", "==", "28", true},
    {"28", "==", "\"28\"", true},
    {"\"28.0\"", "==", "28", false},
    {"\"0.5\"", "==", "0.5", true},
    {"\"a\"", "==", "\"a\"", true},
    {"\"a\"", "==", "\"A\"", false},
    {"true", "==", "1", false},
    {"null", "==", "0", false},
    {"null", "==", "null", true},
    {"null", "!=", "\"\"", true},
    {"[35, 12]", "==", "[35.0, \"12\"]", true},
    {"[35, 12]", "==", "[35]", false},
    {"[35, [1]]", "==", "[35, [2]]", false},
    {"3", "<", "4", true},
    {"4", "<", "4", false},
    {"4", "<=", "4.0", true},
    {"-2.5", ">", "-3", true},
    {"5", ">=", "6", false},
    {"\"5\"", "<", "6", false},
    {"null", ">", "0", false},
    {"9007199254740993", ">", "9007199254740992", true},
};

TEST(DriverValues, CompareTable) {
    for (const Comparison& c : kComparisons) {
        auto op = driver::compareOpFrom(c.op);
        ASSERT_TRUE(op) << c.op;
        EXPECT_EQ(driver::holds(parsed(c.actual), *op, parsed(c.expected)), c.holds)
            << c.actual << ' ' << c.op << ' ' << c.expected;
    }
    // A single = is no operator and gives an empty result, which is why the loop tests `op` before
    // using it.
    EXPECT_FALSE(driver::compareOpFrom("=").has_value());
}

}  // namespace
