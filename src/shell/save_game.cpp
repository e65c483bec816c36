#include "shell/save_game.h"

#include <algorithm>

#include "inventory/catalogue.h"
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
    if (!record_) record_ = &store_.open(kSavedGameStore);
    return *record_;
}

void SaveGame::save() {
    if (!fields_.once) return;
    platform::StoreRecord& record = so();
    writeSavedGame(record, fields_, vars_);
    const bool written = record.flush();
    if (!written && !failing_) showUnsavedNotice(screen_, record.failure());
    failing_ = !written;
    saved_ = progressOf(fields_, vars_);
}

bool SaveGame::progressUnsaved() const {
    return fields_.once && !(saved_ && holdsProgress(*saved_, fields_, vars_));
}

void SaveGame::saveOnProgress() {
    if (progressUnsaved()) save();
}

void SaveGame::load() {
    readSavedGame(so().all(), fields_, vars_);
    keepHeldItemsOnly(fields_.array);
    // The record never holds `once`: the next room frame runs the full set-up.
    fields_.once = false;
}

void SaveGame::erase() {
    so().clear();
    saved_.reset();
}

void SaveGame::writeLastFrame(int frame) {
    vars_.lastFrame = frame;
    so().set("lastFrame", frame);
}

bool SaveGame::offersContinue() { return recordNamesAFrame(so()); }

}  // namespace game
