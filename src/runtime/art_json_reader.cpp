#include "runtime/art_json_reader.h"

#include <algorithm>
#include <sstream>

#include "runtime/art_loader.h"

namespace rt {

namespace {

std::string describe(const nlohmann::json& json) {
    switch (json.type()) {
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "the text " + json.dump();
        case nlohmann::json::value_t::boolean: return json.dump();
        case nlohmann::json::value_t::null: return "null";
        default: return json.dump();
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rgb", "#rrggbb" or "#rrggbbaa"; nullopt for anything else.
std::optional<Color> parseColor(const std::string& text) {
    std::size_t digits = text.size() - 1;
    if (text.empty() || text[0] != '#' || (digits != 3 && digits != 6 && digits != 8)) return std::nullopt;
    std::vector<int> values;
    for (std::size_t i = 1; i < text.size(); ++i) {
        int value = hexDigit(text[i]);
        if (value < 0) return std::nullopt;
        values.push_back(value);
    }
    auto channel = [&](std::size_t index) {
        if (digits == 3) return std::uint8_t(values[index] * 17);
        return std::uint8_t(values[2 * index] * 16 + values[2 * index + 1]);
    };
    Color color{channel(0), channel(1), channel(2), 255};
    if (digits == 8) color.a = channel(3);
    return color;
}

std::string formatNumber(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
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

ArtValue::ArtValue(const nlohmann::json& json, std::string field, const ArtSite& site)
    : json_(&json), field_(std::move(field)), site_(&site) {}

void ArtValue::fail(const std::string& problem) const {
    throw ArtError(site_->file, site_->symbol, field_, problem);
}

void ArtValue::expect(bool ok, const char* what) const {
    if (!ok) fail(std::string("expected ") + what + ", found " + describe(*json_));
}

ArtValue ArtValue::child(const nlohmann::json& json, std::string field) const {
    return ArtValue(json, std::move(field), *site_);
}

void ArtValue::allowKeys(std::initializer_list<std::string_view> keys) const {
    expect(json_->is_object(), "an object");
    for (const auto& [key, value] : json_->items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            child(value, field_.empty() ? key : field_ + "." + key)
                .fail("unknown key (allowed here: " + keyList(keys) + ")");
    }
}

bool ArtValue::has(const char* key) const { return json_->contains(key); }

std::optional<ArtValue> ArtValue::find(const char* key) const {
    expect(json_->is_object(), "an object");
    auto it = json_->find(key);
    if (it == json_->end()) return std::nullopt;
    return child(*it, field_.empty() ? std::string(key) : field_ + "." + key);
}

ArtValue ArtValue::require(const char* key) const {
    auto found = find(key);
    if (!found) child(*json_, field_.empty() ? std::string(key) : field_ + "." + key).fail("missing required field");
    return *found;
}

std::vector<ArtValue> ArtValue::elements() const {
    expect(json_->is_array(), "an array");
    std::vector<ArtValue> out;
    out.reserve(json_->size());
    for (std::size_t i = 0; i < json_->size(); ++i)
        out.push_back(child((*json_)[i], field_ + "[" + std::to_string(i) + "]"));
    return out;
}

std::vector<float> ArtValue::numbers(std::size_t count) const {
    expect(json_->is_array() && json_->size() == count,
           ("an array of " + std::to_string(count) + " numbers").c_str());
    std::vector<float> out;
    out.reserve(count);
    for (const ArtValue& element : elements()) out.push_back(element.number());
    return out;
}

std::vector<Point> ArtValue::points(std::size_t minPoints) const {
    expect(json_->is_array() && json_->size() % 2 == 0 && json_->size() >= 2 * minPoints,
           ("x,y pairs for at least " + std::to_string(minPoints) + " points").c_str());
    std::vector<ArtValue> values = elements();
    std::vector<Point> out;
    out.reserve(values.size() / 2);
    for (std::size_t i = 0; i < values.size(); i += 2) out.push_back({values[i].number(), values[i + 1].number()});
    return out;
}

float ArtValue::number() const {
    expect(json_->is_number(), "a number");
    return json_->get<float>();
}

float ArtValue::numberWithin(float low, float high) const {
    float value = number();
    if (value < low || value > high)
        fail(formatNumber(value) + " is outside " + formatNumber(low) + ".." + formatNumber(high));
    return value;
}

int ArtValue::wholeNumber() const {
    expect(json_->is_number_integer(), "a whole number");
    return json_->get<int>();
}

bool ArtValue::boolean() const {
    expect(json_->is_boolean(), "true or false");
    return json_->get<bool>();
}

const std::string& ArtValue::text() const {
    expect(json_->is_string(), "a text");
    return json_->get_ref<const std::string&>();
}

Color ArtValue::color() const {
    auto color = parseColor(text());
    if (!color) fail("bad colour " + json_->dump() + " (use #rgb, #rrggbb or #rrggbbaa)");
    return *color;
}

}  // namespace rt
