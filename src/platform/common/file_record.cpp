#include "platform/common/file_record.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "platform/common/atomic_file.h"
#include "runtime/json_nesting.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path) { return std::string("\"") + path.string() + "\""; }

// A record file's contents. `damage` says why the file cannot be used;
// `problem` says what, beside the file itself, keeps it from being read.
struct Reading {
    Value data = Value::object();
    std::string damage;
    std::string problem;
};

Reading withProblem(std::string problem) { return {Value::object(), "", std::move(problem)}; }
Reading withDamage(std::string damage) { return {Value::object(), std::move(damage), ""}; }

// What is wrong with the folder that should hold the record, if anything.
std::string folderProblem(const fs::path& folder) {
    std::error_code error;
    const auto status = fs::status(folder, error);
    if (status.type() == fs::file_type::not_found) return "";  // made on the first save
    if (error) return "the store folder " + quoted(folder) + " cannot be read (" + error.message() + ")";
    if (status.type() != fs::file_type::directory) return "the store folder " + quoted(folder) + " is not a folder";
    return "";
}

Reading readRecordFile(const fs::path& file) {
    if (std::string problem = folderProblem(file.parent_path()); !problem.empty()) return withProblem(problem);
    std::error_code error;
    const auto status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return {};
    if (error) return withProblem("the store file " + quoted(file) + " cannot be read (" + error.message() + ")");
    if (status.type() == fs::file_type::directory)
        return withProblem("the store file " + quoted(file) + " is a folder, not a file");
    if (status.type() != fs::file_type::regular)
        return withProblem("the store file " + quoted(file) + " is not a regular file");

    std::ifstream in(file, std::ios::binary);
    if (!in.is_open())
        return withProblem("the store file " + quoted(file) + " cannot be opened (" + std::strerror(errno) + ")");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) return withDamage("it cannot be read to the end");

    // The record's own object holds values nested at most as deep as the
    // driver and the game ever build them; deeper text is refused unread.
    if (rt::nestsDeeperThan(text, rt::kMaxJsonNesting + 1)) return withDamage("it nests too deep");
    Value parsed = Value::parse(text, nullptr, false);
    if (parsed.is_discarded()) return withDamage("it is not valid JSON");
    if (!parsed.is_object()) return withDamage("it does not hold a record");
    return {std::move(parsed), "", ""};
}

}  // namespace

FileRecord::FileRecord(const fs::path& folder, const std::string& name) : file_(fileOf(folder, name)), name_(name) {
    load();
}

fs::path FileRecord::fileOf(const fs::path& folder, const std::string& name) { return folder / (name + ".json"); }

Value FileRecord::peek(const fs::path& folder, const std::string& name) {
    Reading reading = readRecordFile(fileOf(folder, name));
    return reading.damage.empty() && reading.problem.empty() ? std::move(reading.data) : Value::object();
}

Value FileRecord::get(const std::string& key) const {
    auto found = data_.find(key);
    return found == data_.end() ? Value() : *found;
}

void FileRecord::set(const std::string& key, Value value) { data_[key] = std::move(value); }

bool FileRecord::has(const std::string& key) const { return data_.contains(key); }

void FileRecord::remove(const std::string& key) { data_.erase(key); }

const Value& FileRecord::all() const { return data_; }

std::size_t FileRecord::storedSize() const {
    if (!unusable_.empty()) return 0;
    if (!readOnly_.empty()) return readSize_;
    std::error_code error;
    const auto size = fs::file_size(file_, error);
    return error ? 0 : static_cast<std::size_t>(size);
}

void FileRecord::clear() {
    data_ = Value::object();
    readSize_ = 0;
    if (!unusable_.empty() || !readOnly_.empty()) return;
    std::error_code ignored;
    fs::remove(file_, ignored);
}

bool FileRecord::flush() { return settle(write()); }

// Writes the record; returns what went wrong, naming the file, or nothing.
// An empty record is no file at all, so its stored size stays 0.
std::string FileRecord::write() {
    if (!unusable_.empty()) return "the game is not saved: " + unusable_;
    if (!readOnly_.empty()) return "the game is not saved: " + readOnly_;
    std::error_code error;
    if (data_.empty()) {
        fs::remove(file_, error);
        return error ? "could not remove " + quoted(file_) + ": " + error.message() : "";
    }
    fs::create_directories(file_.parent_path(), error);
    const std::string text = data_.dump(-1, ' ', false, Value::error_handler_t::replace);
    error = writeFileAtomically(file_, text);
    return error ? "could not write " + quoted(file_) + ": " + error.message() : "";
}

bool FileRecord::settle(std::string failure) {
    if (!failure.empty() && failure != failure_) std::cerr << "sixrooms: " << failure << '\n';
    failure_ = std::move(failure);
    return failure_.empty();
}

void FileRecord::load() {
    Reading reading = readRecordFile(file_);
    if (!reading.problem.empty()) return keepOffTheFile(reading.problem);
    lock();
    if (!readOnly_.empty()) {
        if (!reading.damage.empty()) return;  // the owner deals with it
        data_ = std::move(reading.data);
        std::error_code error;
        const auto size = fs::file_size(file_, error);
        readSize_ = error ? 0 : static_cast<std::size_t>(size);
        return;
    }
    if (lock_->state() == FileLock::State::Held) removeLeftoverTemporaries();
    if (!reading.damage.empty()) return setAside(reading.damage);
    data_ = std::move(reading.data);
}

// The lock needs the folder; when neither can be made, the first save says
// why, as for any folder that cannot be written.
void FileRecord::lock() {
    std::error_code ignored;
    fs::create_directories(file_.parent_path(), ignored);
    lock_ = std::make_unique<FileLock>(file_.parent_path() / (name_ + ".lock"));
    if (lock_->state() != FileLock::State::HeldElsewhere) return;
    const std::string holder = lock_->holder().empty() ? "" : " (process " + lock_->holder() + ")";
    readOnly(quoted(file_) + " is in use by another running copy of the game" + holder);
}

// Said once, here: the saves that fail for it later say nothing more on
// standard error (the window still shows its notice).
void FileRecord::readOnly(const std::string& why) {
    readOnly_ = why;
    failure_ = write();
    std::cerr << "sixrooms: " << why << "; this copy plays on without saving\n";
}

// Nothing of a file that cannot be read is known, so it is neither moved nor
// written over: the game plays on from an empty record and is not saved.
void FileRecord::keepOffTheFile(const std::string& problem) {
    unusable_ = problem;
    std::cerr << "sixrooms: " << problem << "; starting with an empty record, which will not be saved\n";
}

// A save cut short leaves its temporary file behind; it is never read.
void FileRecord::removeLeftoverTemporaries() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file_.parent_path(), error)) {
        if (!isTemporaryOf(entry.path(), file_)) continue;
        std::error_code removal;
        if (entry.is_regular_file(removal) && fs::remove(entry.path(), removal))
            std::cerr << "sixrooms: removed " << quoted(entry.path()) << ", left over from a save cut short\n";
        else
            std::cerr << "sixrooms: " << quoted(entry.path())
                      << " is left over from a save cut short but is not a file that can be removed; left alone\n";
    }
}

namespace {

// The numbers N of the files `<name>.corrupt-N` in `folder`.
std::vector<unsigned long> asideNumbers(const fs::path& folder, const std::string& name) {
    const std::string prefix = name + ".corrupt-";
    std::vector<unsigned long> numbers;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) != 0 || file.size() == prefix.size() || file.size() > prefix.size() + 9) continue;
        const std::string digits = file.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") == std::string::npos) numbers.push_back(std::stoul(digits));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

// Each damaged file is kept under a number of its own, one past the highest
// so far; only the last few are kept.
void FileRecord::setAside(const std::string& reason) {
    const fs::path folder = file_.parent_path();
    std::vector<unsigned long> numbers = asideNumbers(folder, name_);
    const unsigned long next = numbers.empty() ? 1 : numbers.back() + 1;
    const fs::path aside = folder / (name_ + ".corrupt-" + std::to_string(next));
    std::error_code error;
    fs::rename(file_, aside, error);
    std::cerr << "sixrooms: store file " << quoted(file_) << " is damaged (" << reason << "); "
              << (error ? "it could not be moved aside" : "kept as " + quoted(aside))
              << ", starting with an empty record\n";
    if (error) return;
    numbers.push_back(next);
    for (std::size_t i = 0; i + kKeptDamagedFiles < numbers.size(); ++i) {
        std::error_code ignored;
        fs::remove(folder / (name_ + ".corrupt-" + std::to_string(numbers[i])), ignored);
    }
}

}  // namespace platform
