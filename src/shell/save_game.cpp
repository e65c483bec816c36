#include "shell/save_game.h"

#include <algorithm>

#include "inventory/catalogue.h"
#include "shell/game_root.h"
#include "shell/unsaved_notice.h"
#include "state/saved_record.h"

namespace game {
namespace {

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
    if (!record_) record_ = &root_.services.store->open(kSavedGameStore);
    return *record_;
}

void SaveGame::saveFun() {
    if (!root_.fields.once) return;
    platform::StoreRecord& record = so();
    writeSavedGame(record, root_.fields, root_.vars);
    const bool written = record.flush();
    if (!written && !failing_) showUnsavedNotice(root_, record.failure());
    failing_ = !written;
    saved_ = progressOf(root_.fields, root_.vars);
}

void SaveGame::saveOnProgress() {
    if (!root_.fields.once) return;
    if (saved_ && *saved_ == progressOf(root_.fields, root_.vars)) return;
    saveFun();
}

void SaveGame::loadFun() {
    readSavedGame(so().all(), root_.fields, root_.vars);
    keepHeldItemsOnly(root_.fields.array);
    // The record never holds `once`: the next room frame runs the full set-up.
    root_.fields.once = false;
}

void SaveGame::loadbtn_fun() {
    root_.vars.monopen = true;
    root_.adverts.isConnectionOn();
    root_.fields.gametimeStart = true;
    root_.clock.startCountdown();
    root_.adverts.showSmartBanner();
    loadFun();
    // Only room frames note themselves; a damaged value resumes in "main".
    const int frame = root_.vars.lastFrame;
    const bool room = frame >= GameRoot::kFirstRoomFrame && frame <= GameRoot::kLastRoomFrame;
    root_.gotoAndStop(room ? frame : GameRoot::kFirstRoomFrame);
}

void SaveGame::erase() {
    so().clear();
    saved_.reset();
}

void SaveGame::writeLastFrame(int frame) {
    root_.vars.lastFrame = frame;
    so().set("lastFrame", frame);
}

bool SaveGame::offersContinue() { return recordNamesAFrame(so()); }

}  // namespace game
