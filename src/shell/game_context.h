#pragma once
// What a clip may do to the game: progress flags and game fields, taking
// and spending items, the input lock, going to a room or screen, sounds.
// Clips reach the game through this: the stage carries the game as its
// context. The screens' own clips reach their subsystem here too.

#include <string>
#include <string_view>
#include <vector>

#include "inventory/item.h"
#include "state/game_fields.h"
#include "state/my_var.h"

namespace platform {
struct Services;
}

namespace rt {
class Clip;
}

namespace game {

class Adverts;
class Audio;
class Game;
class Lifecycle;
class Navigation;

class GameContext {
public:
    explicit GameContext(Game& game) : game_(game) {}
    // The game of the stage `clip` lives on.
    static GameContext of(const rt::Clip& clip);

    // The progress flags and counts (saved with the game).
    MyVar& flags() const;
    // The game fields (the held list, the clock, the mute choices, ...).
    GameFields& fields() const;

    // Items in the bar.
    bool isSelected(Item item) const;
    // The item flies from the pointer into the bar.
    void pickUp(Item item) const;
    // One unit of a stackable item (handle, lion figure, bulb): the first
    // flies into the bar, a later one adds to its count (nothing flies).
    void pickUpUnit(Item item) const;
    // Items lent to spots come back to the places they left in the bar.
    void giveBack(const std::vector<Item>& items) const;
    // The selected item leaves the bar.
    void spendSelected() const;
    // `item` leaves the bar, selected or not.
    void spend(Item item) const;
    // Nothing is selected any more.
    void deselect() const;
    // The item's clip in the bar shown or hidden (a tool while it is at work).
    void showInBar(Item item, bool shown) const;
    // The bar's count text under a stackable item.
    void showCount(Item item) const;
    // End of the game: the clock, the arrows and the items stop answering.
    void stopPlay() const;

    // The input lock: the whole game takes no pointer input while it is on.
    void lockInput() const;
    void unlockInput() const;

    // The root shows the frame labelled `label` (a room "f1".."f6", "finalpages").
    void goTo(const std::string& label) const;
    // A screen clip of the root by instance name ("nMc"); null when absent.
    rt::Clip* screen(std::string_view name) const;

    // Opens a web page in the browser; one that cannot be opened gives a
    // notice with its address.
    void openPage(const std::string& url) const;

    // One sound effect, unless the player switched effects off.
    void playSound(const std::string& name) const;

    // The end of the level-complete sequence: on to the score screen.
    void finishLevelComplete() const;

    // The subsystems whose screens are clips of their own.
    Adverts& adverts() const;
    Audio& audio() const;
    Lifecycle& lifecycle() const;
    Navigation& navigation() const;
    platform::Services& services() const;

private:
    Game& game_;
};

}  // namespace game
