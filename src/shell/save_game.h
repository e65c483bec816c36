#pragma once
// When the saved game is written and read, and what continue does with it:
// saved whenever progress is made and when the game is left, loaded by
// continue, erased by play and play-again. The record itself is
// state/saved_record.h.

#include <optional>

#include "state/progress.h"

namespace platform {
class StoreRecord;
}

namespace game {

class GameRoot;

class SaveGame {
public:
    explicit SaveGame(GameRoot& game) : root_(game) {}

    // Copies every saved key into the record and writes it to storage, once
    // a game has reached its first room in this run (`once`). When saving
    // starts to fail the player is told once; play goes on.
    void saveFun();
    // Once per display tick: saves when progress was made since the last
    // save, so a killed program loses at most the last tap.
    void saveOnProgress();
    // Copies every key of the record back into its field; bad values are
    // skipped and leave their field as it was.
    void loadFun();
    // Continue on the menu: resumes the game in the room shown last.
    void loadbtn_fun();
    // Empties the record, in memory and in storage.
    void erase();
    // Each room frame notes itself; it reaches storage with the next save.
    void writeLastFrame(int frame);
    // The menu offers continue for a stored record naming a room frame.
    bool offersContinue();

    // The store handle `so`, opened on first use.
    platform::StoreRecord& so();

private:
    GameRoot& root_;
    platform::StoreRecord* record_ = nullptr;
    // The progress the record in storage holds; none after an erase.
    std::optional<Progress> saved_;
    bool failing_ = false;
};

}  // namespace game
