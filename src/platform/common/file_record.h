#pragma once
// One named store record kept as a JSON file.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/common/file_lock.h"
#include "platform/services.h"

namespace platform {

// The record lives in memory as a JSON object and reaches `<name>.json` only
// on flush(), which replaces the file atomically. One running program at a
// time owns the record: it holds an advisory lock on `<name>.lock` beside
// it for as long as the record is open. Another program opening the record
// meanwhile reads it as it is but never writes, moves or removes a file
// there: it is reported on standard error, and every flush fails saying so.
// The owner keeps a damaged file aside as `<name>.corrupt-N` (N counting up,
// the last kKeptDamagedFiles kept), reports it on standard error and starts
// empty, and removes the temporary files of saves cut short. A file that
// cannot be read at all (an unreadable folder, a folder in its place) is
// reported and left alone: the record starts empty and is never written
// there. Any JSON value can be stored; the game turns values that cannot be
// kept (sound objects, clip references, timer handles) into null first.
class FileRecord final : public StoreRecord {
public:
    static constexpr int kKeptDamagedFiles = 5;

    FileRecord(const std::filesystem::path& folder, const std::string& name);

    // The file that holds record `name` in `folder`.
    static std::filesystem::path fileOf(const std::filesystem::path& folder, const std::string& name);
    // What that file holds now, read without touching it: an empty object
    // when it is missing or damaged.
    static Value peek(const std::filesystem::path& folder, const std::string& name);

    Value get(const std::string& key) const override;
    void set(const std::string& key, Value value) override;
    bool has(const std::string& key) const override;
    void remove(const std::string& key) override;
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
    void lock();
    void readOnly(const std::string& why);
    void removeLeftoverTemporaries();
    void setAside(const std::string& reason);
    std::string write();
    bool settle(std::string failure);

    std::filesystem::path file_;
    std::string name_;
    std::unique_ptr<FileLock> lock_;
    Value data_ = Value::object();
    std::string unusable_;  // why the file cannot be read, and so must not be written
    std::string readOnly_;  // why this program must not write the file (another one owns it)
    std::size_t readSize_ = 0;  // the size of the file read, while read-only
    std::string failure_;   // why the last flush failed
};

}  // namespace platform
