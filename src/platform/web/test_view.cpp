/*
 * Answers the browser test's questions about the running game with the driver's own parser and
 * evaluator. The first word of a line picks expect or let, and the same argument reader then
 * passes on to that method, which takes the rest. Values stored by let stay in variables_ for
 * later lines. A script error thrown on the way comes back as JSON error text.
 */
#include "platform/web/test_view.h"

#include "driver/clip_path.h"
#include "driver/query.h"
#include "driver/script_error.h"
#include "driver/shown.h"
#include "driver/tap_point.h"
#include "driver/value_compare.h"

namespace web {

namespace {

std::string errorAnswer(const std::string& message) { return platform::Value{{"error", message}}.dump(); }

}  // namespace

std::string TestView::check(const std::string& line) {
    try {
        driver::ScriptArgs args(driver::tokenize(line), variables_);
        const std::string command = args.word("expect or let");
        if (command == "expect") return expect(args);
        if (command == "let") return let(args);
        return errorAnswer("only expect and let are answered here, not " + command);
    } catch (const driver::ScriptError& e) {
        return errorAnswer(e.what());
    }
}

std::string TestView::expect(driver::ScriptArgs& args) {
    const driver::Query query = driver::readQuery(args);
    const std::string opWord = args.word("a comparison");
    const auto op = driver::compareOpFrom(opWord);
    if (!op) throw driver::ScriptError("unknown comparison " + opWord);
    const driver::Value expected = args.value("a value to compare with");
    args.finish();
    // The whole line is read before the game is asked, so an unknown comparison word ends the call
    // without evaluating anything.
    const driver::Value actual = driver::evaluate({session_.stage(), session_.game()}, query);
    // A comparison that does not hold is still an ordinary answer: holds is false and actual tells
    // what was found.
    return platform::Value{{"holds", driver::holds(actual, *op, expected)}, {"actual", driver::formatValue(actual)}}
        .dump();
}

std::string TestView::let(driver::ScriptArgs& args) {
    const std::string name = args.word("a name");
    const driver::Query query = driver::readQuery(args);
    args.finish();
    const driver::Value value = driver::evaluate({session_.stage(), session_.game()}, query);
    // Stored only once the evaluation has succeeded, so a let that throws leaves the earlier
    // value; a repeated name replaces it.
    variables_[name] = value;
    return platform::Value{{"holds", true}, {"actual", driver::formatValue(value)}}.dump();
}

std::string TestView::tapPoint(const std::string& path) {
    try {
        rt::Clip& clip = driver::requireClip(session_.stage().root(), path);
        if (!driver::isShown(clip)) return errorAnswer(path + " is not shown");
        const auto point = driver::tapPoint(clip);
        if (!point) return errorAnswer(path + " draws nothing on the stage");
        return platform::Value::array({point->x, point->y}).dump();
    } catch (const driver::ScriptError& e) {
        return errorAnswer(e.what());
    }
}

}  // namespace web
