#pragma once
// Reads JSON written by hand, with // and /* */ comments allowed outside
// strings, into a compact tree: one array of nodes in document order. It is
// much cheaper to build and walk than general JSON values, which matters for
// an art library of hundreds of symbols.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// The text is not JSON; what() gives line, column and the reason.
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonNode {
    enum class Type : std::uint8_t { Null, Boolean, Integer, Float, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;       // Integer and Float
    std::string text;        // String
    std::string key;         // member name when the parent is an object
    std::uint32_t next = 0;  // index just past this node and all inside it
};

class JsonTree {
public:
    explicit JsonTree(std::string_view text);

    // The root is node 0. The children of node i start at i + 1 and run up
    // to node(i).next, each child's `next` leading to its next sibling.
    const JsonNode& node(std::uint32_t index) const { return nodes_[index]; }

private:
    std::vector<JsonNode> nodes_;
};

}  // namespace rt
