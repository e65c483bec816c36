#include "runtime/json_text.h"

#include <utility>

namespace rt {

namespace {

using nlohmann::json;

// Builds the document from parser events, like the library's own builder,
// but notices keys that repeat.
class DocumentBuilder {
public:
    bool null() { return place(json()); }
    bool boolean(bool value) { return place(json(value)); }
    bool number_integer(json::number_integer_t value) { return place(json(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return place(json(value)); }
    bool number_float(json::number_float_t value, const std::string&) { return place(json(value)); }
    bool string(std::string& value) { return place(json(std::move(value))); }
    bool binary(json::binary_t& value) { return place(json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(std::string& name) {
        if (repeated_.empty() && levels_.back().node->contains(name)) {
            repeated_ = pathHere();
            repeated_.push_back(name);
        }
        key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        error_ = error.what();
        return false;
    }

    JsonText result() { return {std::move(root_), std::move(repeated_)}; }
    std::string error() const {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        auto start = error_.find("] ");
        return start == std::string::npos ? error_ : error_.substr(start + 2);
    }

private:
    struct Level {
        json* node;
        std::string key;  // key under which the parent object holds it
    };

    json* insert(json value) {
        if (levels_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& parent = *levels_.back().node;
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }

    bool place(json value) {
        insert(std::move(value));
        return true;
    }

    bool open(json container) {
        bool inObject = !levels_.empty() && levels_.back().node->is_object();
        std::string keyInParent = inObject ? key_ : std::string();
        levels_.push_back({insert(std::move(container)), std::move(keyInParent)});
        return true;
    }

    bool close() {
        levels_.pop_back();
        return true;
    }

    std::vector<std::string> pathHere() const {
        std::vector<std::string> path;
        for (std::size_t i = 1; i < levels_.size(); ++i) {
            const json& parent = *levels_[i - 1].node;
            path.push_back(parent.is_array() ? "[" + std::to_string(parent.size() - 1) + "]"
                                             : levels_[i].key);
        }
        return path;
    }

    json root_;
    std::vector<Level> levels_;
    std::string key_;
    std::vector<std::string> repeated_;
    std::string error_;
};

}  // namespace

JsonText readJsonText(std::string_view text) {
    DocumentBuilder builder;
    bool ok = json::sax_parse(text, &builder, json::input_format_t::json, true, true);
    if (!ok) throw JsonSyntaxError(builder.error());
    return builder.result();
}

}  // namespace rt
