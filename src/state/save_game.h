#pragma once
// The saved game: one record in the local store "tarnix" holding nearly all
// of the progress store and the root's game fields. Saved when the game is
// left, loaded by continue, erased by play and play-again.

namespace platform {
class StoreRecord;
}

namespace game {

class GameRoot;

class SaveGame {
public:
    static constexpr const char* kStoreName = "tarnix";

    explicit SaveGame(GameRoot& game) : root_(game) {}

    // Copies every saved key into the record and writes it to storage, once
    // a game has reached its first room in this run (`once`).
    void saveFun();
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
};

}  // namespace game
