/*
 * Gives clips a handle to the Game their stage carries, so that they need not include its header.
 * Nearly every method forwards to the subsystem that does the work; pickUpUnit alone decides
 * something itself, choosing between a first unit and a further one.
 */
#include "shell/game_context.h"

#include "game/game.h"
#include "inventory/catalogue.h"

namespace game {

// The Game enters the stage's context at the end of its constructor, so it must exist before a
// clip asks.
GameContext GameContext::of(const rt::Clip& clip) { return GameContext(clip.stage().context<Game>()); }

MyVar& GameContext::flags() const { return game_.vars; }

GameFields& GameContext::fields() const { return game_.fields; }

bool GameContext::isSelected(Item item) const { return game_.inventory.isSelected(idOf(item)); }

void GameContext::pickUp(Item item) const { game_.inventory.pickUp(idOf(item)); }

// Only for items whose catalogue entry names a count among the flags. A count of 0 becomes 1 and
// is written before pickUp runs; a count of 2 is left as it is here and goes to pickUpAnother.
void GameContext::pickUpUnit(Item item) const {
    double& count = flags().*catalogueEntry(idOf(item))->count;
    const bool firstUnit = count <= 0;
    if (firstUnit) count += 1;
    showCount(item);
    if (firstUnit)
        pickUp(item);
    else
        game_.inventory.pickUpAnother(idOf(item));
}

// The ids are collected first so that the inventory receives the whole group in one call.
void GameContext::giveBack(const std::vector<Item>& items) const {
    std::vector<int> ids;
    for (Item item : items) ids.push_back(idOf(item));
    game_.inventory.giveBack(ids);
}

void GameContext::spendSelected() const { game_.inventory.spendSelected(); }

void GameContext::spend(Item item) const { game_.inventory.spend(idOf(item)); }

void GameContext::deselect() const { game_.inventory.deselect(); }

// An item without a clip in the inventory is passed over.
void GameContext::showInBar(Item item, bool shown) const {
    if (rt::Clip* inBar = game_.inventory.item(idOf(item))) inBar->visible = shown;
}

void GameContext::showCount(Item item) const { game_.inventory.writeCount(idOf(item)); }

void GameContext::stopPlay() const { game_.stopPlay(); }

void GameContext::lockInput() const { game_.screen.lockInput(); }

void GameContext::unlockInput() const { game_.screen.unlockInput(); }

void GameContext::goTo(const std::string& label) const { game_.screen.root().gotoAndStop(label); }

rt::Clip* GameContext::screen(std::string_view name) const { return game_.screen.child(name); }

void GameContext::playSound(const std::string& name) const { game_.audio.playSound(name); }

// Acts only while FinalAdShow is set and clears it, so a repeated call does not jump again.
void GameContext::finishLevelComplete() const { game_.finishLevelComplete(); }

Adverts& GameContext::adverts() const { return game_.adverts; }

Audio& GameContext::audio() const { return game_.audio; }

Lifecycle& GameContext::lifecycle() const { return game_.lifecycle; }

Navigation& GameContext::navigation() const { return game_.navigation; }

void GameContext::openPage(const std::string& url) const { game_.pages.open(url); }

platform::Services& GameContext::services() const { return game_.services; }

}  // namespace game
