#include "game/game.h"

#include "inventory/catalogue.h"

namespace game {
namespace {

constexpr const char* kSaveHandler = "saveOnProgress";

}  // namespace

Game::Game(rt::Stage& stage, platform::Services& s)
    : services(s),
      screen(stage),
      save(screen, *s.store, fields, vars),
      clock(screen, fields, [this] { return playRuns(); }),
      audio(screen, *s.sound, fields, [this] { return playRuns() && !lifecycle.dialogShown(); }),
      adverts(screen, {s.ads, s.network, s.settings}, fields, vars),
      inventory(screen, fields, vars),
      navigation(screen, vars),
      pages(screen, s.browser),
      help(screen, vars, pages, s.settings.walkthroughUrl),
      lifecycle(screen, s.device, fields, save, adverts) {
    connectReactions();
    stage.setContext(this);
}

// How the subsystems answer one another. A room's arrival runs in the order
// of enterRoom, and progress is saved after each call into the stage
// (turnEnded).
void Game::connectReactions() {
    navigation.arrowTapped.connect([this] {
        audio.playSound("button");
        inventory.deselect();
    });
    inventory.itemTaken.connect([this](int) { audio.playSound("object"); });
    for (Signal<>* held : {&adverts.playHeld, &lifecycle.playHeld, &help.playHeld})
        held->connect([this] { audio.stopAll(); });
    // A page that did not open leaves the player in the game: the music
    // stopped for it plays on.
    for (Signal<>* resumed : {&adverts.playResumed, &lifecycle.playResumed, &pages.notOpened})
        resumed->connect([this] { audio.resumeMusic(); });
}

Game::~Game() {
    if (services.device) services.device->setEventSink(nullptr);
}

bool Game::playRuns() const {
    return fields.gametimeStart && !fields.timedeactive && !vars.monVal && !vars.Hint_clicked;
}

void Game::turnEnded() {
    if (!saveDue_ && save.progressUnsaved()) saveAtNextTick();
}

// A killed program loses at most the last tap; a still screen wakes nobody.
void Game::saveAtNextTick() {
    saveDue_ = true;
    rt::Clip& root = screen.root();
    screen.stage().onTick(root, kSaveHandler, [this, &root] {
        saveDue_ = false;
        screen.stage().offTick(root, kSaveHandler);
        save.saveOnProgress();
    });
}

void Game::stopPlay() {
    clock.stopPlayClock();
    navigation.disarmArrows();
    inventory.disarmItems();
}

std::optional<platform::Value> Game::flag(const std::string& name) const { return vars.get(name); }

bool Game::setFlag(const std::string& name, const platform::Value& value) { return vars.set(name, value); }

std::optional<platform::Value> Game::field(const std::string& name) const { return fields.get(name); }

bool Game::setField(const std::string& name, const platform::Value& value) { return fields.set(name, value); }

bool Game::give(int itemId) {
    if (!catalogueEntry(itemId)) return false;
    inventory.pickUp(itemId);
    return true;
}

}  // namespace game
