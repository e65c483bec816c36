#include "state/save_game.h"

#include <algorithm>

#include "inventory/catalogue.h"
#include "shell/game_root.h"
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

// A damaged record may list numbers that are no item, or an item twice; the
// bar can show each item once, so those are dropped and the rest kept in order.
void keepHeldItemsOnly(IntList& held) {
    IntList kept;
    for (std::int32_t id : held)
        if (id >= 1 && id <= kItemCount && std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(id);
    held = std::move(kept);
}

}  // namespace

platform::StoreRecord& SaveGame::so() {
    if (!record_) record_ = &root_.services.store->open(kStoreName);
    return *record_;
}

void SaveGame::saveFun() {
    if (!root_.fields.once) return;
    platform::StoreRecord& record = so();
    const GameFields& f = root_.fields;
    const MyVar& v = root_.vars;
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
    record.flush();
}

void SaveGame::loadFun() {
    const platform::Value& record = so().all();
    GameFields& f = root_.fields;
    MyVar& v = root_.vars;
    if (record.is_object()) {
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
        keepHeldItemsOnly(f.array);
    }
    // The record never holds `once`: the next room frame runs the full set-up.
    f.once = false;
}

void SaveGame::loadbtn_fun() {
    root_.vars.monopen = true;
    root_.fields.gametimeStart = true;
    root_.clock.startCountdown();
    root_.adverts.showSmartBanner();
    loadFun();
    // Only room frames note themselves; a damaged value resumes in "main".
    const int frame = root_.vars.lastFrame;
    const bool room = frame >= GameRoot::kFirstRoomFrame && frame <= GameRoot::kLastRoomFrame;
    root_.gotoAndStop(room ? frame : GameRoot::kFirstRoomFrame);
}

void SaveGame::erase() { so().clear(); }

void SaveGame::writeLastFrame(int frame) {
    root_.vars.lastFrame = frame;
    so().set("lastFrame", frame);
}

bool SaveGame::offersContinue() {
    platform::StoreRecord& record = so();
    if (record.storedSize() == 0) return false;
    std::int32_t frame = 0;
    return fromValue(record.get("lastFrame"), frame) && frame >= 1;
}

}  // namespace game
