#pragma once
// Typed reading of an art file's JSON values. Every failure throws ArtError
// naming the file, the symbol and the field path of the value at fault.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/art_model.h"

namespace rt {

// Where the values being read come from, for messages.
struct ArtSite {
    std::string file;
    std::string symbol;
};

class ArtValue {
public:
    ArtValue(const nlohmann::json& json, std::string field, const ArtSite& site);

    const nlohmann::json& json() const { return *json_; }
    const std::string& field() const { return field_; }
    [[noreturn]] void fail(const std::string& problem) const;

    // Objects. `allowKeys` fails on the first key not in the list.
    void allowKeys(std::initializer_list<std::string_view> keys) const;
    bool has(const char* key) const;
    std::optional<ArtValue> find(const char* key) const;
    ArtValue require(const char* key) const;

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
    void expect(bool ok, const char* what) const;
    ArtValue child(const nlohmann::json& json, std::string field) const;

    const nlohmann::json* json_;
    std::string field_;
    const ArtSite* site_;
};

}  // namespace rt
