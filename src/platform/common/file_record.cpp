#include "platform/common/file_record.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/common/atomic_file.h"
#include "runtime/json_nesting.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// A record file's contents; `damage` says why they cannot be used.
struct Reading {
    Value data = Value::object();
    const char* damage = nullptr;
};

Reading readRecordFile(const fs::path& file) {
    std::error_code error;
    const auto status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (status.type() != fs::file_type::regular) return {Value::object(), "it is not a readable file"};

    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) return {Value::object(), "it cannot be read"};

    // The record's own object holds values nested at most as deep as the
    // driver and the game ever build them; deeper text is refused unread.
    if (rt::nestsDeeperThan(text, rt::kMaxJsonNesting + 1)) return {Value::object(), "it nests too deep"};
    Value parsed = Value::parse(text, nullptr, false);
    if (parsed.is_discarded()) return {Value::object(), "it is not valid JSON"};
    if (!parsed.is_object()) return {Value::object(), "it does not hold a record"};
    return {std::move(parsed)};
}

}  // namespace

FileRecord::FileRecord(const fs::path& folder, const std::string& name)
    : file_(fileOf(folder, name)), asideFile_(folder / (name + ".corrupt")) {
    load();
}

fs::path FileRecord::fileOf(const fs::path& folder, const std::string& name) { return folder / (name + ".json"); }

Value FileRecord::peek(const fs::path& folder, const std::string& name) {
    Reading reading = readRecordFile(fileOf(folder, name));
    return reading.damage ? Value::object() : std::move(reading.data);
}

Value FileRecord::get(const std::string& key) const {
    auto found = data_.find(key);
    return found == data_.end() ? Value() : *found;
}

void FileRecord::set(const std::string& key, Value value) { data_[key] = std::move(value); }

bool FileRecord::has(const std::string& key) const { return data_.contains(key); }

const Value& FileRecord::all() const { return data_; }

std::size_t FileRecord::storedSize() const {
    std::error_code error;
    const auto size = fs::file_size(file_, error);
    return error ? 0 : static_cast<std::size_t>(size);
}

void FileRecord::clear() {
    data_ = Value::object();
    std::error_code ignored;
    fs::remove(file_, ignored);
}

// An empty record is no file at all, so its stored size stays 0.
bool FileRecord::flush() {
    std::error_code error;
    if (data_.empty()) {
        fs::remove(file_, error);
        return !error;
    }
    fs::create_directories(file_.parent_path(), error);
    const std::string text = data_.dump(-1, ' ', false, Value::error_handler_t::replace);
    error = writeFileAtomically(file_, text);
    if (error) std::cerr << "sixrooms: could not write " << file_ << ": " << error.message() << '\n';
    return !error;
}

void FileRecord::load() {
    Reading reading = readRecordFile(file_);
    if (reading.damage) return setAside(reading.damage);
    data_ = std::move(reading.data);
}

void FileRecord::setAside(const char* reason) {
    std::error_code error;
    fs::rename(file_, asideFile_, error);
    std::cerr << "sixrooms: store file " << file_ << " is damaged (" << reason << "); "
              << (error ? "it could not be moved aside" : "kept as " + asideFile_.string())
              << ", starting with an empty record\n";
}

}  // namespace platform
