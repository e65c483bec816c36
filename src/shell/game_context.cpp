/*
 * Gives clips a narrow way into the game by passing each request on to the root or one of its
 * subsystems. A context holds nothing but a reference to the root, so it is cheap to make for a
 * single call and must not outlive that root. Items are translated to their numeric ids here, so
 * callers never handle ids.
 */
#include "shell/game_context.h"

#include "shell/game_root.h"

namespace game {

GameContext GameContext::of(const rt::Clip& clip) { return GameContext(root(clip)); }

MyVar& vars(const rt::Clip& clip) { return root(clip).vars; }

MyVar& GameContext::flags() const { return root_.vars; }

GameFields& GameContext::fields() const { return root_.fields; }

bool GameContext::isSelected(Item item) const { return root_.inventory.isSelected(idOf(item)); }

void GameContext::pickUp(Item item) const { root_.inventory.subtakeInv(idOf(item)); }

void GameContext::pickUpAnother(Item item) const { root_.inventory.subtakeInv1(idOf(item)); }

void GameContext::spendSelected() const { root_.inventory.coomonremo(); }

void GameContext::spend(Item item) const { root_.inventory.spend(idOf(item)); }

void GameContext::deselect() const { root_.inventory.prev(); }

void GameContext::showInBar(Item item, bool shown) const {
    // An item without a clip in the bar is skipped silently.
    if (rt::Clip* inBar = root_.inventory.item(idOf(item))) inBar->visible = shown;
}

void GameContext::showCount(Item item) const { root_.inventory.writeCount(idOf(item)); }

void GameContext::stopPlay() const { root_.inventory.allremovedfuns(); }

void GameContext::lockInput() const { root_.DisabledFunc(); }

void GameContext::unlockInput() const { root_.EnabledFunc(); }

// The jump goes through the root's own timeline, so the frame actions registered in GameRoot do
// the set-up of the room or page.
void GameContext::goTo(const std::string& label) const { root_.gotoAndStop(label); }

rt::Clip* GameContext::screen(std::string_view name) const { return root_.child(name); }

void GameContext::playSound(const std::string& name) const { root_.audio.playSound(name); }

}  // namespace game
