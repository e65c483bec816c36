#pragma once
// When the saved game is written and read: saved whenever progress is made
// and when the game is left, loaded by continue, erased by play and
// play-again. The record itself is state/saved_record.h.

#include <optional>

#include "platform/services.h"
#include "shell/screen.h"
#include "state/game_fields.h"
#include "state/my_var.h"
#include "state/progress.h"

namespace game {

class SaveGame {
public:
    SaveGame(const Screen& screen, platform::LocalStore& store, GameFields& fields, MyVar& vars)
        : screen_(screen), store_(store), fields_(fields), vars_(vars) {}

    // Copies every saved key into the record and writes it to storage, once
    // a game has reached its first room in this run (`once`). When saving
    // starts to fail the player is told once; play goes on. (The design's
    // saveFun.)
    void save();
    // Progress was made since the last save, in a game that saves.
    bool progressUnsaved() const;
    // Saves when progress was made since the last save.
    void saveOnProgress();
    // Copies every key of the record back into its field; bad values are
    // skipped and leave their field as it was. (The design's loadFun.)
    void load();
    // Empties the record, in memory and in storage.
    void erase();
    // Each room frame notes itself; it reaches storage with the next save.
    void writeLastFrame(int frame);
    // The menu offers continue for a stored record naming a room frame.
    bool offersContinue();

    // The store handle `so`, opened on first use.
    platform::StoreRecord& so();

private:
    const Screen& screen_;
    platform::LocalStore& store_;
    GameFields& fields_;
    MyVar& vars_;
    platform::StoreRecord* record_ = nullptr;
    // The progress the record in storage holds; none after an erase.
    std::optional<Progress> saved_;
    bool failing_ = false;
};

}  // namespace game
