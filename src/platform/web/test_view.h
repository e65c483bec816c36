#pragma once
// For the browser test only: the driver's queries and tap points on the
// game that plays in the page. A line is written as in a driver script:
// "expect flag key_taken3 == true", "let score field score".

#include <string>

#include "driver/script_args.h"
#include "shell/session.h"

namespace web {

class TestView {
public:
    explicit TestView(game::Session& session) : session_(session) {}

    // An `expect` or `let` line. The answer, as JSON text:
    // {"holds": true|false, "actual": "..."}, or {"error": "..."}.
    std::string check(const std::string& line);
    // The driver's tap point of a path as JSON [x, y] on the stage, or
    // {"error": "..."} when the clip is not there to tap (not shown, drawing nothing).
    std::string tapPoint(const std::string& path);

private:
    std::string expect(driver::ScriptArgs& args);
    std::string let(driver::ScriptArgs& args);

    game::Session& session_;
    driver::Variables variables_;
};

}  // namespace web
