// The screens of the root's frames and the buttons that lead between them.

#include "game/game.h"
#include "world/rooms.h"

namespace game {
namespace {

constexpr rt::PointerEvent kPress = rt::PointerEvent::Press;
constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;

}  // namespace

// Frame 1: connectivity, the start values of the game fields, the device's
// lifecycle events. The loader clip on this frame then runs by itself.
void Game::startUp() {
    rt::Clip& root = screen.root();
    fields.hasWifi = fields.hasMobile = false;
    if (rt::Clip* notice = root.child("popUp")) notice->visible = false;
    adverts.checkConnection();
    if (services.network) services.network->onChange([this] { adverts.checkConnection(); });
    root.stop();
    const bool wifi = fields.hasWifi, mobile = fields.hasMobile;
    fields = GameFields{};
    fields.hasWifi = wifi;
    fields.hasMobile = mobile;
    if (services.device) services.device->setEventSink(&lifecycle);
}

// The rate buttons lead nowhere.
void Game::armRateButton() {
    if (rt::Clip* rate = screen.child("rateBtn")) rate->arm(kPress, "rateBoxFun", [](const rt::PointerInfo&) {});
}

// Frame 2, the menu.
void Game::showMenu() {
    screen.root().stop();
    armRateButton();
    rt::Clip* play = screen.child("play_btn");
    if (play) play->buttonMode = true;
    fields.LoaderAdShow = false;
    adverts.disposeInterstitial();
    adverts.preloadInterstitialAd();
    vars.onLoaderStart = true;
    if (play) play->on(kPress, "playNow1", [this](const rt::PointerInfo&) { startNewGame(); });
    offerContinue();
}

// The continue button: inactive look without a handler for an empty
// record, active look with loadbtn_fun for a record naming a room.
void Game::offerContinue() {
    rt::Clip* button = screen.child("loadbtn");
    if (!button) return;
    if (save.so().storedSize() == 0) {
        button->gotoAndStop(1);
        return;
    }
    if (!save.offersContinue()) return;
    button->visible = true;
    button->gotoAndStop(2);
    button->arm(kClick, "loadbtn_fun", [this](const rt::PointerInfo&) { continueGame(); });
}

void Game::startNewGame() {
    audio.playSound("button");
    if (rt::Clip* play = screen.child("play_btn")) play->disarm(kPress, "playNow1");
    save.erase();
    screen.root().gotoAndStop("instrcutionpage");
}

void Game::continueGame() {
    vars.monopen = true;
    adverts.checkConnection();
    fields.gametimeStart = true;
    clock.startCountdown();
    adverts.showBanner();
    save.load();
    // Only room frames note themselves; a damaged value resumes in "main".
    const int frame = vars.lastFrame;
    screen.root().gotoAndStop(isRoomFrame(frame) ? frame : kMainRoomFrame);
}

// Frame 3, the instructions: next answers only after a short pause.
void Game::showInstructions() {
    screen.root().stop();
    armRateButton();
    screen.root().after(kNextDelayMs, [this] {
        if (rt::Clip* next = screen.child("next_btn"))
            next->arm(kPress, "nxtpage", [this](const rt::PointerInfo&) { beginPlay(); });
    });
}

void Game::beginPlay() {
    audio.playSound("button");
    vars.monopen = true;
    adverts.checkConnection();
    rt::Clip* next = screen.child("next_btn");
    if (next) next->off(kPress, "nxtpage");
    fields.timeCnt = 0;
    fields.gametimeStart = true;
    adverts.readyAgain();
    if (next) next->buttonMode = false;
    vars.bgf = 2;
    clock.startCountdownAfresh();
    adverts.showBanner();
    screen.root().gotoAndStop("main");
}

// Frames 4..9, the rooms, in this order: the living room's own set-up, the
// first-room set-up of a game or resume, the arrows of the room, the room
// noted for the saved game.
void Game::enterRoom(int frame) {
    screen.root().stop();
    if (frame == kMainRoomFrame) {
        help.armWalkthroughButton();
        vars.DragClip = false;
    }
    setUpFirstRoom();
    navigation.arrive(frame);
    save.writeLastFrame(frame);
}

void Game::setUpFirstRoom() {
    if (fields.once) return;
    fields.once = true;
    audio.startMusic();
    armSharedControls();
    clock.startPlayClock();
    help.armWalkthroughButton();
    inventory.layoutHeld();
    inventory.writeStackCounts();
    inventory.armItems();
}

void Game::armSharedControls() {
    navigation.armArrowsOnce();
    if (rt::Clip* bar = screen.child("pannals")) {
        bar->buttonMode = true;
        bar->tabEnabled = false;
    }
    if (rt::Clip* panel = screen.child("panel"))
        if (rt::Clip* close = panel->child("btn")) close->tabEnabled = false;
    audio.armMuteButton();
    vars.HitClip = false;
}

void Game::finishLevelComplete() {
    if (!fields.FinalAdShow) return;
    fields.FinalAdShow = false;
    screen.root().gotoAndStop("finalpages");
}

// Frame 10, level complete: everything stops and the score shows.
void Game::showLevelComplete() {
    screen.root().stop();
    armRateButton();
    audio.stopAll();
    screen.unlockInput();
    fields.gametimeStart = false;
    fields.LevelCompletbg = true;
    fields.timeCnt = PlayClock::kCountdownStart;
    adverts.destroyAd();
    clock.stopClocks();
    adverts.hideOfflineNotice();
    if (rt::Clip* total = screen.child("total_txt")) total->text = std::to_string(fields.score);
    if (rt::Clip* again = screen.child("again_btn")) {
        again->tabEnabled = false;
        again->arm(kPress, "playNow", [this](const rt::PointerInfo&) { playAgain(); });
    }
}

void Game::playAgain() {
    audio.playSound("button");
    clock.stopCountdown();
    resetFields();
    vars.reset();
    save.erase();
    fields.gametimeStart = false;
    adverts.destroyAd();
    screen.root().gotoAndStop("playpage");
}

void Game::resetFields() {
    const GameFields start;
    fields.backArray = start.backArray;
    fields.array = start.array;
    fields.puzzlearry = start.puzzlearry;
    fields.arr = start.arr;
    fields.dummyarry = start.dummyarry;
    fields.clueArr = start.clueArr;
    fields.hintSteps = start.hintSteps;
    fields.objectTaken = fields.timerunss = fields.score = fields.ans = 0;
    fields.gesec = fields.sub = fields.mm = 0;
    fields.min = start.min;
    fields.sec = start.sec;
    fields.once = fields.mutStart = fields.bg_mut = fields.ef_mut = false;
    fields.total = start.total;
}

}  // namespace game
