#pragma once
// Reads JSON written by hand: // and /* */ comments are allowed (outside
// strings), and a key given twice in one object is reported rather than
// silently overwritten.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

// The text is not JSON; what() gives line, column and the reason.
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonText {
    nlohmann::json root;
    // Path to the first key repeated within one object, one entry per step:
    // object keys as they are, array positions as "[3]". Empty if none.
    std::vector<std::string> repeatedKey;
};

JsonText readJsonText(std::string_view text);

}  // namespace rt
