#pragma once
// One named store record kept as a JSON file.

#include <filesystem>
#include <string>

#include "platform/services.h"

namespace platform {

// The record lives in memory as a JSON object and reaches `<name>.json` only
// on flush(), which replaces the file atomically. A damaged file is reported
// on standard error, kept aside as `<name>.corrupt` and the record starts
// empty. A file that cannot be read at all (an unreadable folder, a folder in
// its place) is reported and left alone: the record starts empty and is
// never written there. Temporary files of saves cut short are removed. Any
// JSON value can be stored; the game turns values that cannot be kept (sound
// objects, clip references, timer handles) into null first.
class FileRecord final : public StoreRecord {
public:
    FileRecord(const std::filesystem::path& folder, const std::string& name);

    // The file that holds record `name` in `folder`.
    static std::filesystem::path fileOf(const std::filesystem::path& folder, const std::string& name);
    // What that file holds now, read without touching it: an empty object
    // when it is missing or damaged.
    static Value peek(const std::filesystem::path& folder, const std::string& name);

    Value get(const std::string& key) const override;
    void set(const std::string& key, Value value) override;
    bool has(const std::string& key) const override;
    const Value& all() const override;
    std::size_t storedSize() const override;
    void clear() override;
    // A failure is reported on standard error once, when saving starts to
    // fail; the same failure again is not repeated.
    bool flush() override;
    std::string failure() const override { return failure_; }

private:
    void load();
    void keepOffTheFile(const std::string& problem);
    void removeLeftoverTemporaries();
    void setAside(const std::string& reason);
    std::string write();
    bool settle(std::string failure);

    std::filesystem::path file_;
    std::filesystem::path asideFile_;
    Value data_ = Value::object();
    std::string unusable_;  // why the file cannot be read, and so must not be written
    std::string failure_;   // why the last flush failed
};

}  // namespace platform
