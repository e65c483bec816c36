#include "state/saved_record.h"

#include <array>
#include <cmath>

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
    X(mm)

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

// The units of a stack the bar can show: a whole number, none or more.
using StackCounts = std::array<double, 3>;
constexpr std::array<double MyVar::*, 3> kStackCounts = {&MyVar::IconCount, &MyVar::IconCount1, &MyVar::IconCount2};

StackCounts stackCountsOf(const MyVar& v) { return {v.*kStackCounts[0], v.*kStackCounts[1], v.*kStackCounts[2]}; }

// A damaged record may hold a count below none or a part of a unit; such a
// count is skipped like any other bad value.
void keepStackCountsWhole(MyVar& v, const StackCounts& before) {
    for (std::size_t i = 0; i < kStackCounts.size(); ++i) {
        double& count = v.*kStackCounts[i];
        if (count < 0 || std::floor(count) != count) count = before[i];
    }
}

}  // namespace

void writeSavedGame(platform::StoreRecord& record, const GameFields& f, const MyVar& v) {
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

void readSavedGame(const platform::Value& record, GameFields& f, MyVar& v) {
    if (!record.is_object()) return;
    const StackCounts before = stackCountsOf(v);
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
    keepStackCountsWhole(v, before);
}

bool recordNamesAFrame(platform::StoreRecord& record) {
    if (record.storedSize() == 0) return false;
    std::int32_t frame = 0;
    return fromValue(record.get("lastFrame"), frame) && frame >= 1;
}

}  // namespace game
