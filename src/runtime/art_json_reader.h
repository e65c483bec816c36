#pragma once
// Typed reading of an art file's JSON values. Every failure throws ArtError
// naming the file, the symbol and the field path of the value at fault.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art_model.h"
#include "runtime/json_text.h"

namespace rt {

// Where the values being read come from, for messages.
struct ArtSite {
    std::string file;
    std::string symbol;
};

// A value and the way to it. The field path is spelled out only for a
// message, so a value must not outlive the value it was reached from.
class ArtValue {
public:
    // The document root.
    ArtValue(const JsonTree& tree, const ArtSite& site);
    // The same value, its fields named from here in messages about `site`.
    ArtValue rootedAt(const ArtSite& site) const;

    std::string field() const;
    [[noreturn]] void fail(const std::string& problem) const;

    bool isArray() const { return node().type == JsonNode::Type::Array; }
    bool isWholeNumber() const { return node().type == JsonNode::Type::Integer; }
    bool isText() const { return node().type == JsonNode::Type::String; }

    // Objects. `allowKeys` fails on a key not in the list or given twice.
    void allowKeys(std::initializer_list<std::string_view> keys) const;
    bool has(std::string_view key) const;
    std::optional<ArtValue> find(std::string_view key) const;
    ArtValue require(std::string_view key) const;
    // Members of an object, each with its key; fails on a key given twice.
    std::vector<ArtValue> members() const;
    const std::string& key() const { return node().key; }

    // Arrays.
    std::vector<ArtValue> elements() const;
    std::vector<float> numbers(std::size_t count) const;
    // At least `minPoints` x,y pairs.
    std::vector<Point> points(std::size_t minPoints) const;

    float number() const;
    float numberWithin(float low, float high) const;
    int wholeNumber() const;
    bool boolean() const;
    const std::string& text() const;
    Color color() const;

private:
    ArtValue(std::uint32_t index, const ArtValue* parent, std::size_t position);
    const JsonNode& node() const { return tree_->node(index_); }
    void expect(bool ok, const char* what) const;
    void expectObject() const;
    std::vector<ArtValue> children() const;

    const JsonTree* tree_;
    const ArtSite* site_;
    std::uint32_t index_ = 0;
    const ArtValue* parent_ = nullptr;
    std::size_t position_ = 0;  // place among the parent's children
};

}  // namespace rt
