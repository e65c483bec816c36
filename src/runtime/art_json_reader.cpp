/*
 * Reads parsed JSON through small typed views that throw an ArtError naming file, symbol and field
 * when a value is not what the caller asked for. An ArtValue holds only an index into the flat
 * node tree and pointers to the tree, the site and its parent value. The field path is worked out
 * from the parent chain when it is asked for, mostly on failure. Tree, site and parent must
 * therefore outlive a value and stay where they are.
 */
#include "runtime/art_json_reader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "runtime/art_loader.h"

namespace rt {

namespace {

using Type = JsonNode::Type;

std::string formatNumber(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string describe(const JsonNode& node) {
    switch (node.type) {
        case Type::Object: return "an object";
        case Type::Array: return "an array";
        case Type::String: return "the text \"" + node.text + "\"";
        case Type::Boolean: return node.boolean ? "true" : "false";
        case Type::Null: return "null";
        case Type::Integer:
        case Type::Float: return formatNumber(node.number);
    }
    return "";
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rgb", "#rrggbb" or "#rrggbbaa"; nullopt for anything else.
std::optional<Color> parseColor(const std::string& text) {
    // For an empty text this wraps to a huge number, but the empty test on the next line returns
    // before it is used.
    std::size_t digits = text.size() - 1;
    if (text.empty() || text[0] != '#' || (digits != 3 && digits != 6 && digits != 8)) return std::nullopt;
    int values[8];
    for (std::size_t i = 0; i < digits; ++i) {
        values[i] = hexDigit(text[i + 1]);
        if (values[i] < 0) return std::nullopt;
    }
    auto channel = [&](std::size_t index) {
        // A single digit stands for itself doubled: in "#f80" the 8 becomes 8 * 17 = 136, the same
        // as 88 in hex.
        if (digits == 3) return std::uint8_t(values[index] * 17);
        return std::uint8_t(values[2 * index] * 16 + values[2 * index + 1]);
    };
    Color color{channel(0), channel(1), channel(2), 255};
    if (digits == 8) color.a = channel(3);
    return color;
}

std::string keyList(std::initializer_list<std::string_view> keys) {
    std::string list;
    for (std::string_view key : keys) {
        if (!list.empty()) list += ", ";
        list += key;
    }
    return list;
}

}  // namespace

ArtValue::ArtValue(const JsonTree& tree, const ArtSite& site) : tree_(&tree), site_(&site) {}

ArtValue::ArtValue(std::uint32_t index, const ArtValue* parent, std::size_t position)
    : tree_(parent->tree_), site_(parent->site_), index_(index), parent_(parent), position_(position) {}

// The same node without a parent, so field paths start afresh here and errors name the new site's
// file and symbol.
ArtValue ArtValue::rootedAt(const ArtSite& site) const {
    ArtValue root(*tree_, site);
    root.index_ = index_;
    return root;
}

// Climbs to the root, then adds a step per level: an element adds its position, a member its key,
// giving paths such as "children[2].keys[0].frame".
std::string ArtValue::field() const {
    if (!parent_) return std::string();
    std::string path = parent_->field();
    if (parent_->isArray()) return path + "[" + std::to_string(position_) + "]";
    if (!path.empty()) path += '.';
    return path + node().key;
}

void ArtValue::fail(const std::string& problem) const {
    throw ArtError(site_->file, site_->symbol, field(), problem);
}

void ArtValue::expect(bool ok, const char* what) const {
    if (!ok) fail(std::string("expected ") + what + ", found " + describe(node()));
}

void ArtValue::expectObject() const { expect(node().type == Type::Object, "an object"); }

std::vector<ArtValue> ArtValue::children() const {
    std::vector<ArtValue> out;
    std::size_t position = 0;
    // Nodes lie in depth-first order, and next is the index just past a node's whole subtree. For
    // an object at 0 with next 5, whose child at 1 has next 4, the loop visits 1 and 4 and skips
    // the nested 2 and 3.
    for (std::uint32_t child = index_ + 1; child < node().next; child = tree_->node(child).next)
        out.push_back(ArtValue(child, this, position++));
    return out;
}

std::vector<ArtValue> ArtValue::members() const {
    expectObject();
    std::vector<ArtValue> out = children();
    // Compares each key with all earlier ones, so the error lands on the repeat and not on the
    // first use.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (out[i].key() == out[j].key()) out[i].fail("key given twice");
    return out;
}

// Going through members() means that a value that is no object, or one with a repeated key, is
// refused here too.
void ArtValue::allowKeys(std::initializer_list<std::string_view> keys) const {
    for (const ArtValue& member : members())
        if (std::find(keys.begin(), keys.end(), member.key()) == keys.end())
            member.fail("unknown key (allowed here: " + keyList(keys) + ")");
}

bool ArtValue::has(std::string_view key) const { return find(key).has_value(); }

std::optional<ArtValue> ArtValue::find(std::string_view key) const {
    expectObject();
    // The first match wins; repeats are not looked for here. Position 0 is only a filler, as a
    // member's path uses its key.
    for (std::uint32_t child = index_ + 1; child < node().next; child = tree_->node(child).next)
        if (tree_->node(child).key == key) return ArtValue(child, this, 0);
    return std::nullopt;
}

ArtValue ArtValue::require(std::string_view key) const {
    auto found = find(key);
    if (!found) {
        std::string path = field();
        // The missing member has no node to ask for its path, so the path is put together from the
        // parent's.
        throw ArtError(site_->file, site_->symbol, path.empty() ? std::string(key) : path + "." + std::string(key),
                       "missing required field");
    }
    return *found;
}

std::vector<ArtValue> ArtValue::elements() const {
    expect(isArray(), "an array");
    return children();
}

std::vector<float> ArtValue::numbers(std::size_t count) const {
    std::vector<ArtValue> values = elements();
    expect(values.size() == count, ("an array of " + std::to_string(count) + " numbers").c_str());
    std::vector<float> out;
    out.reserve(count);
    for (const ArtValue& value : values) out.push_back(value.number());
    return out;
}

std::vector<Point> ArtValue::points(std::size_t minPoints) const {
    std::vector<ArtValue> values = elements();
    // With minPoints 3, six numbers pass, four are too few and seven leave an x without its y.
    expect(values.size() % 2 == 0 && values.size() >= 2 * minPoints,
           ("x,y pairs for at least " + std::to_string(minPoints) + " points").c_str());
    std::vector<Point> out;
    out.reserve(values.size() / 2);
    for (std::size_t i = 0; i < values.size(); i += 2) out.push_back({values[i].number(), values[i + 1].number()});
    return out;
}

float ArtValue::number() const {
    // Far beyond any drawing, and a double past float's range has no float value.
    expect((node().type == Type::Integer || node().type == Type::Float) && std::fabs(node().number) <= 1e9,
           "a number between -1e9 and 1e9");
    return float(node().number);
}

float ArtValue::numberWithin(float low, float high) const {
    // Both limits are allowed values; only numbers beyond them fail.
    float value = number();
    if (value < low || value > high)
        fail(formatNumber(value) + " is outside " + formatNumber(low) + ".." + formatNumber(high));
    return value;
}

int ArtValue::wholeNumber() const {
    // The range is checked before the cast, because converting a double that int cannot hold is
    // undefined. One billion fits a 32-bit int.
    expect(isWholeNumber() && node().number >= -1e9 && node().number <= 1e9, "a whole number");
    return int(node().number);
}

bool ArtValue::boolean() const {
    expect(node().type == Type::Boolean, "true or false");
    return node().boolean;
}

// The reference points into the tree, so it lasts only as long as the tree does.
const std::string& ArtValue::text() const {
    expect(node().type == Type::String, "a text");
    return node().text;
}

Color ArtValue::color() const {
    auto color = parseColor(text());
    if (!color) fail("bad colour \"" + text() + "\" (use #rgb, #rrggbb or #rrggbbaa)");
    return *color;
}

}  // namespace rt
