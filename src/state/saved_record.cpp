#include "state/saved_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <set>

#include "clock/play_clock.h"
#include "inventory/item.h"
#include "runtime/printable_text.h"
#include "state/hint_steps.h"
#include "state/value_convert.h"

// The root's game fields that travel in the record, under their own names.
#define SIXROOMS_SAVED_ROOT_FIELDS(X) \
    X(array)                          \
    X(timeCnt)                        \
    X(timerunss)                      \
    X(min)                            \
    X(sec)                            \
    X(score)                          \
    X(ans)                            \
    X(clueArr)                        \
    X(backArray)                      \
    X(puzzlearry)                     \
    X(ksk)                            \
    X(objectTaken)                    \
    X(gesec)                          \
    X(sub)                            \
    X(mm)                             \
    X(hintSteps)

namespace game {
namespace {

// Keys carried for the record's completeness. The sound objects, clip
// references and timer handles cannot be stored; they are kept as null and
// replaced before any use after a resume.
void writeCarriedKeys(platform::StoreRecord& record) {
    record.set("gameStatus", false);
    for (const char* key : {"pFrame", "bgSndObj", "subSoundObj", "gid", "cleartimer", "anothermov",
                            "dummymovieclip", "sizingMc"})
        record.set(key, nullptr);
}

template <class T>
void loadKey(const platform::Value& record, const char* key, T& field) {
    auto it = record.find(key);
    if (it != record.end()) fromValue(*it, field);
}

// The numbers the game computes with or shows, and the values each may
// take. A number outside its range can only come from a damaged record; it
// is skipped like any other bad value. (The carried numbers are never
// computed with: any finite value will do.)
struct NumberRange {
    const char* key;
    double least;
    double most;
    bool whole;
};
constexpr double kMostStackUnits = 1000;
constexpr std::array<NumberRange, 9> kNumberRanges = {{
    {"lastFrame", 0, 10, true},  // a root frame; rooms are 4 to 9
    {"TopCount", 0, 100, true},  // a close-up of the room on screen
    {"timerunss", 0, PlayClock::kMaxCountedSeconds, true},
    {"score", 0, PlayClock::kMaxScore, true},
    {"timeCnt", 0, PlayClock::kCountdownStart, false},
    {"ans", 0, kItemCount, true},  // the item last tapped
    {"IconCount", 0, kMostStackUnits, true},
    {"IconCount1", 0, kMostStackUnits, true},
    {"IconCount2", 0, kMostStackUnits, true},
}};

// The clock's texts: whole minutes, and seconds below 60.
bool isDigits(const std::string& text, std::size_t most) {
    return !text.empty() && text.size() <= most && std::all_of(text.begin(), text.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
}
bool clockTextInRange(const char* key, const Value& value) {
    if (!value.is_string()) return true;  // the wrong kind is skipped on reading
    const std::string& text = value.get_ref<const std::string&>();
    if (std::string_view(key) == "min") return isDigits(text, 8);
    return isDigits(text, 2) && std::stoi(text) < 60;
}

bool numberInRange(const NumberRange& range, const Value& value) {
    if (!value.is_number()) return true;  // the wrong kind is skipped on reading
    const double number = value.get<double>();
    return number >= range.least && number <= range.most && (!range.whole || std::floor(number) == number);
}

void reportSkipped(const char* key, const Value& value, const std::string& range) {
    std::cerr << "sixrooms: the saved game's " << key << " ("
              << rt::printableText(value.dump(-1, ' ', false, Value::error_handler_t::replace).substr(0, 40))
              << ") is out of range (" << range << "); skipped\n";
}

std::string decimal(double number) { return Value(number).dump(); }

// The record without the values that are out of range, each reported.
Value withValuesInRange(const Value& record) {
    Value checked = record;
    for (const NumberRange& range : kNumberRanges) {
        auto found = checked.find(range.key);
        if (found == checked.end() || numberInRange(range, *found)) continue;
        reportSkipped(range.key, *found, decimal(range.least) + " to " + decimal(range.most));
        checked.erase(range.key);
    }
    for (const char* key : {"min", "sec"}) {
        auto found = checked.find(key);
        if (found == checked.end() || clockTextInRange(key, *found)) continue;
        reportSkipped(key, *found, std::string_view(key) == "min" ? "whole minutes" : "00 to 59");
        checked.erase(key);
    }
    auto steps = checked.find("hintSteps");
    if (steps != checked.end() && !isHintStepList(*steps)) {
        reportSkipped("hintSteps", *steps, "one step from 1 to 3 per hint card");
        checked.erase("hintSteps");
    }
    return checked;
}

// Every key the game saves.
const std::set<std::string>& savedKeys() {
    static const std::set<std::string> keys = [] {
        std::set<std::string> names = {"arr", "gameStatus", "pFrame", "bgSndObj", "subSoundObj", "gid",
                                       "cleartimer", "anothermov", "dummymovieclip", "sizingMc"};
#define SIXROOMS_NAME_ROOT(n) names.insert(#n);
#define SIXROOMS_NAME_FLAG(n) names.insert(#n);
#define SIXROOMS_NAME_FIELD(type, n, start) names.insert(#n);
        SIXROOMS_SAVED_ROOT_FIELDS(SIXROOMS_NAME_ROOT)
        SIXROOMS_SAVED_FIELDS(SIXROOMS_NAME_FIELD)
        SIXROOMS_PROGRESS_FLAGS(SIXROOMS_NAME_FLAG)
#undef SIXROOMS_NAME_ROOT
#undef SIXROOMS_NAME_FLAG
#undef SIXROOMS_NAME_FIELD
        return names;
    }();
    return keys;
}

// Keys this game does not know (from another build, or damage) are dropped,
// so that nothing foreign is written again at every save; the message names
// them, each cut short, and at most a few.
void dropUnknownKeys(platform::StoreRecord& record) {
    std::vector<std::string> unknown;
    for (const auto& [key, value] : record.all().items())
        if (!savedKeys().contains(key)) unknown.push_back(key);
    if (unknown.empty()) return;
    constexpr std::size_t kNamesShown = 10;
    constexpr std::size_t kNameLength = 40;
    std::cerr << "sixrooms: the saved game held " << unknown.size() << " key" << (unknown.size() == 1 ? "" : "s")
              << " this game does not know, dropped:";
    for (std::size_t i = 0; i < unknown.size() && i < kNamesShown; ++i)
        std::cerr << (i ? ", " : " ") << '"' << rt::printableText(unknown[i].substr(0, kNameLength))
                  << (unknown[i].size() > kNameLength ? "..." : "") << '"';
    if (unknown.size() > kNamesShown) std::cerr << " and " << unknown.size() - kNamesShown << " more";
    std::cerr << '\n';
    for (const std::string& key : unknown) record.remove(key);
}

}  // namespace

void writeSavedGame(platform::StoreRecord& record, const GameFields& f, const MyVar& v) {
    dropUnknownKeys(record);
#define SIXROOMS_SAVE_ROOT(n) record.set(#n, toValue(f.n));
#define SIXROOMS_SAVE_FLAG(n) record.set(#n, toValue(v.n));
#define SIXROOMS_SAVE_FIELD(type, n, start) record.set(#n, toValue(v.n));
    SIXROOMS_SAVED_ROOT_FIELDS(SIXROOMS_SAVE_ROOT)
    SIXROOMS_SAVED_FIELDS(SIXROOMS_SAVE_FIELD)
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_SAVE_FLAG)
#undef SIXROOMS_SAVE_ROOT
#undef SIXROOMS_SAVE_FLAG
#undef SIXROOMS_SAVE_FIELD
    // `arr` is written, then overwritten under the same key by `dummyarry`.
    record.set("arr", toValue(f.arr));
    record.set("arr", toValue(f.dummyarry));
    writeCarriedKeys(record);
}

void readSavedGame(const platform::Value& stored, GameFields& f, MyVar& v) {
    if (!stored.is_object()) return;
    const Value record = withValuesInRange(stored);
#define SIXROOMS_LOAD_ROOT(n) loadKey(record, #n, f.n);
#define SIXROOMS_LOAD_FLAG(n) loadKey(record, #n, v.n);
#define SIXROOMS_LOAD_FIELD(type, n, start) loadKey(record, #n, v.n);
    SIXROOMS_SAVED_ROOT_FIELDS(SIXROOMS_LOAD_ROOT)
    SIXROOMS_SAVED_FIELDS(SIXROOMS_LOAD_FIELD)
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_LOAD_FLAG)
#undef SIXROOMS_LOAD_ROOT
#undef SIXROOMS_LOAD_FLAG
#undef SIXROOMS_LOAD_FIELD
    loadKey(record, "arr", f.arr);
    loadKey(record, "arr", f.dummyarry);
}

bool recordNamesAFrame(platform::StoreRecord& record) {
    if (record.storedSize() == 0) return false;
    std::int32_t frame = 0;
    return fromValue(record.get("lastFrame"), frame) && frame >= 1;
}

}  // namespace game
