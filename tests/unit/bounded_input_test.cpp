// Inputs that once ran for ever, took memory without end or changed on their
// way in: each is now refused with a named error.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "driver/script_error.h"
#include "driver/script_lines.h"
#include "driver_fixture.h"
#include "program_run.h"
#include "runtime/printable_text.h"

namespace {

using namespace std::chrono_literals;
using testing_driver::DriverFixture;
using testing_program::runProgram;

// Drives number parsing, script limits and error texts from two sides: whole program runs with
// command-line options, and scripts or streams read inside the test process. Bad input must end
// with status 2 or a `ScriptError` whose text names the limit or the value. Values exactly at a
// limit must still be taken, which guards against bounds that are one too strict. Program runs
// carry a 20 second limit, so an input that is never refused fails its test instead of blocking
// the suite.
struct BadOption {
    std::vector<std::string> args;
    // Searched for anywhere in the output, so a row may give just the tail that quotes the refused
    // value.
    const char* message;
};

TEST(BoundedInput, NumbersOnTheCommandLineOutOfTheirRangeStopWithANamedError) {
    const std::string blank = "--script=/dev/null";
    const BadOption bad[] = {
        {{"--headless", blank, "--after", "nan"}, "--after: must be a number from 0 to 3600000, not \"nan\""},
        {{"--headless", blank, "--after", "1e308"}, "--after: must be a number from 0 to 3600000, not \"1e308\""},
        {{"--headless", blank, "--after", "1e12"}, "not \"1e12\""},
        {{"--headless", blank, "--after", "-1"}, "not \"-1\""},
        {{"--headless", blank, "--after", "inf"}, "not \"inf\""},
        {{"--headless", "--monkey", "99999999999999999999"},
         "--monkey: must be a whole number from 1 to 10000000, not \"99999999999999999999\""},
        {{"--headless", "--monkey", "0"}, "not \"0\""},
        {{"--headless", "--monkey", "1.5"}, "not \"1.5\""},
        {{"--headless", blank, "--seed", "-1"},
         "--seed: must be a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"--headless", blank, "--seed", "99999999999999999999999"}, "not \"99999999999999999999999\""},
        {{"--headless", blank, "--seed", ""}, "not \"\""},
        {{"--headless", blank, "--seed", "+5"}, "not \"+5\""},
        {{"--headless", blank, "--seed", std::string("1\x01", 2)}, "not \"1\\x01\""},
    };
    for (const BadOption& option : bad) {
        const auto run = runProgram(option.args, 20s);
        EXPECT_EQ(run.status, 2) << option.message << "\n" << run.output;
        EXPECT_NE(run.output.find(option.message), std::string::npos) << run.output;
    }
}

TEST(BoundedInput, NumbersAtTheEndsOfTheirRangeAreTaken) {
    // The largest seed is 2^64 - 1, which a parser going through a signed or floating type could
    // not keep exactly.
    const auto seed = runProgram({"--headless", "--script=/dev/null", "--seed", "18446744073709551615"}, 20s);
    EXPECT_EQ(seed.status, 0) << seed.output;
    EXPECT_NE(seed.output.find("0 passed, 0 failed"), std::string::npos);
}

struct BadLine {
    std::string line;
    // Must stand at the very start of the output, though it may stop short of the full message.
    const char* message;
};

TEST(BoundedInput, TimeAndRepeatsInAScriptAreBounded) {
    const BadLine bad[] = {
        {"wait 1e308", "ERROR 2: cannot wait more than an hour (3600000 ms) in one line"},
        {"wait 3600000.5", "ERROR 2: cannot wait more than an hour"},
        {"ticks 108001", "ERROR 2: expected a whole number from 0 to 108000 for a number of ticks, found 108001"},
        {"ticks 99999999999999999999", "ERROR 2: bad value 99999999999999999999"},
        {"repeat 100001 wait 0", "ERROR 2: expected a whole number from 0 to 100000 for a repeat count"},
    };
    for (const BadLine& line : bad) {
        DriverFixture f;
        const auto result = f.run("wait 1\n" + line.line + "\n");
        EXPECT_EQ(result.status, 2) << line.line;
        EXPECT_EQ(result.output.rfind(line.message, 0), 0u) << result.output;
    }
    DriverFixture f;
    EXPECT_EQ(f.run("ticks 3\nrepeat 2 wait 0.5\n").output, "0 passed, 0 failed\n");
}

TEST(BoundedInput, MessagesShowEveryByteOfALine) {
    DriverFixture f;
    // The explicit length keeps the zero byte and what follows it; built from the bare literal,
    // the string would end after `wait 10`.
    const auto result = f.run(std::string("wait 1\nwait 10\0\1\xff\x7f\n", 20));
    EXPECT_EQ(result.output, "ERROR 2: bad value 10\\x00\\x01\\xff\\x7f (texts go in double quotes)\n");
    // The accented letter and the euro sign are whole UTF-8 sequences and stay. The lone c3 lacks
    // its second byte, and ed a0 80 encodes a surrogate, which UTF-8 forbids, so their bytes are
    // escaped one by one, as is the tab.
    EXPECT_EQ(rt::printableText("caf\xc3\xa9 \xe2\x82\xac \xc3 \xed\xa0\x80 tab\t\\"),
              "caf\xc3\xa9 \xe2\x82\xac \\xc3 \\xed\\xa0\\x80 tab\\x09\\")
        << "well-formed UTF-8 and backslashes are kept";
}

// A stream that never ends: the same text over and over.
class EndlessText : public std::streambuf {
public:
    explicit EndlessText(std::string text) : text_(std::move(text)) { rewind(); }

protected:
    // Called when the reader has used up the buffer. It points the buffer back at the start
    // instead of reporting an end, so the text must not be empty: there has to be a first
    // character to return.
    int_type underflow() override {
        rewind();
        return traits_type::to_int_type(text_[0]);
    }

private:
    void rewind() { setg(text_.data(), text_.data(), text_.data() + text_.size()); }
    std::string text_;
};

TEST(BoundedInput, AScriptThatNeverEndsStopsAtItsLimit) {
    EndlessText comments(std::string(1000, '#') + "\n");
    std::istream endless(&comments);
    driver::ScriptLines lines(endless);
    std::string line;
    try {
        while (lines.next(line)) {
        }
        FAIL() << "an endless script read to its end";
    } catch (const driver::ScriptError& e) {
        EXPECT_STREQ(e.what(), "the script is longer than the limit of 64 MiB");
        EXPECT_EQ(lines.number(), int(driver::kMaxScriptBytes / 1001) + 1);
    }

    std::istringstream lastLine("a\nb\n" + std::string(driver::kMaxScriptLineBytes, 'x'));
    driver::ScriptLines bounded(lastLine);
    std::vector<std::size_t> sizes;
    while (bounded.next(line)) sizes.push_back(line.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 1, driver::kMaxScriptLineBytes}))
        << "a line just at the limit, with no end, is read whole";
}

TEST(BoundedInput, ACharacterDeviceThatNeverEndsStopsWithTheLineLimit) {
    // The device yields zero bytes without a newline, so the first line never ends and the line
    // limit is reached long before the script limit.
    const auto run = runProgram({"--headless", "--script", "/dev/zero"}, 20s);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "ERROR 1: the line is longer than the limit of 64 KiB\n");
}

}  // namespace
