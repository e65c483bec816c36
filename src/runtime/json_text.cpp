/*
 * Turns commented JSON text into a flat node array: JsonTree checks the nesting depth, then hands
 * a builder to nlohmann's event parser, which calls it for every value, key and bracket. The
 * builder writes straight into the tree's own array and keeps a stack of open containers, whose
 * top is the parent of the next node. A failure of either step throws JsonSyntaxError out of the
 * constructor.
 */
#include "runtime/json_text.h"

#include <string>

#include <nlohmann/json.hpp>

#include "runtime/json_nesting.h"

namespace rt {

namespace {

using nlohmann::json;
using Type = JsonNode::Type;

// Appends a node per parser event; containers get their `next` when they close.
class TreeBuilder {
public:
    explicit TreeBuilder(std::vector<JsonNode>& nodes) : nodes_(nodes) {}

    bool null() { return leaf(Type::Null); }
    bool boolean(bool value) {
        add(Type::Boolean).boolean = value;
        return true;
    }
    // A double holds integers exactly only up to 2^53; larger ones are rounded.
    bool number_integer(json::number_integer_t value) { return number(Type::Integer, double(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return number(Type::Integer, double(value)); }
    bool number_float(json::number_float_t value, const std::string&) { return number(Type::Float, value); }
    bool string(std::string& value) {
        add(Type::String).text = std::move(value);
        return true;
    }
    bool binary(json::binary_t&) { return leaf(Type::Null); }  // never produced by JSON text

    bool start_object(std::size_t) { return open(Type::Object); }
    bool start_array(std::size_t) { return open(Type::Array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(std::string& name) {
        key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        std::string message = error.what();
        auto start = message.find("] ");
        error_ = start == std::string::npos ? message : message.substr(start + 2);
        return false;
    }

    const std::string& error() const { return error_; }

private:
    // Until a container closes, its `next` is index + 1, as for a leaf. The returned reference is
    // good only until the next add, which may move the array.
    JsonNode& add(Type type) {
        std::uint32_t index = std::uint32_t(nodes_.size());
        JsonNode& node = nodes_.emplace_back();
        node.type = type;
        node.next = index + 1;
        if (!open_.empty() && nodes_[open_.back()].type == Type::Object) node.key = std::move(key_);
        return node;
    }

    bool leaf(Type type) {
        add(type);
        return true;
    }

    bool number(Type type, double value) {
        add(type).number = value;
        return true;
    }

    bool open(Type type) {
        add(type);
        open_.push_back(std::uint32_t(nodes_.size() - 1));
        return true;
    }

    // Everything added since the container opened lies inside it, so the array's size is its
    // `next`. For [1,[2]] the inner array is node 2 and gets 4; the outer one, node 0, also gets
    // 4.
    bool close() {
        nodes_[open_.back()].next = std::uint32_t(nodes_.size());
        open_.pop_back();
        return true;
    }

    std::vector<JsonNode>& nodes_;
    std::vector<std::uint32_t> open_;  // containers not yet closed, outermost first
    std::string key_;
    std::string error_;
};

}  // namespace

JsonTree::JsonTree(std::string_view text) {
    if (nestsDeeperThan(text, kMaxJsonNesting))
        throw JsonSyntaxError("nests deeper than " + std::to_string(kMaxJsonNesting) + " levels");
    nodes_.reserve(text.size() / 12);
    TreeBuilder builder(nodes_);
    // The last two arguments make text after the root value an error and let comments pass.
    if (!json::sax_parse(text, &builder, json::input_format_t::json, true, true))
        throw JsonSyntaxError(builder.error());
}

}  // namespace rt
