/*
 * Runs the game as a timeline: start-up, menu, instructions, rooms and the final page are frames
 * of the root clip, and the constructor ties an action to each. Button handlers and advert events
 * move on by jumping to a labelled frame. The subsystems share progress through the root's fields
 * and vars, so handlers set these before they jump. The flag once separates the set-up done a
 * single time per game from what each room does.
 */
#include "shell/game_root.h"

#include "runtime/stage.h"

namespace game {
namespace {

constexpr rt::PointerEvent kPress = rt::PointerEvent::Press;
constexpr rt::PointerEvent kClick = rt::PointerEvent::Click;

}  // namespace

GameRoot::GameRoot(const rt::ClipInit& init, platform::Services& s)
    : Clip(init),
      services(s),
      save(*this),
      clock(*this),
      audio(*this),
      adverts(*this),
      inventory(*this),
      navigation(*this),
      help(*this),
      lifecycle(*this) {
    frameAction(1, [this] { startUp(); });
    frameAction(2, [this] { menuPage(); });
    frameAction(3, [this] { instructionsPage(); });
    // The frame number is captured by value, so each room's action keeps its own number after the
    // loop has moved on.
    for (int frame = kFirstRoomFrame; frame <= kLastRoomFrame; ++frame)
        frameAction(frame, [this, frame] { roomFrame(frame); });
    frameAction(10, [this] { finalPage(); });
}

// The lock is a pair of flags, not a count: one EnabledFunc lifts it however many times it was
// set.
void GameRoot::DisabledFunc() { mouseEnabled = mouseChildren = false; }

void GameRoot::EnabledFunc() { mouseEnabled = mouseChildren = true; }

// Frame 1: connectivity, the start values of the game fields, the device's
// lifecycle events, the save made after every display tick that brought
// progress. The loader clip on this frame then runs by itself.
void GameRoot::startUp() {
    fields.hasWifi = fields.hasMobile = false;
    if (rt::Clip* notice = child("popUp")) notice->visible = false;
    adverts.isConnectionOn();
    // The network and device services may be null; the game then starts without their events.
    if (services.network) services.network->onChange([this] { adverts.onNetwork_ChangeHandler(); });
    stop();
    // The reset below replaces the whole of fields, so the connectivity already found is carried
    // across it.
    const bool wifi = fields.hasWifi, mobile = fields.hasMobile;
    fields = GameFields{};
    fields.hasWifi = wifi;
    fields.hasMobile = mobile;
    if (services.device) services.device->setEventSink(&lifecycle);
    stage().onTick(*this, "saveOnProgress", [this] { save.saveOnProgress(); });
}

void GameRoot::armRateButton() {
    // The button is looked up afresh on the menu, instructions and final pages, and a page without
    // one is left alone.
    if (rt::Clip* rate = child("rateBtn")) rate->arm(kPress, "rateBoxFun", [this](const rt::PointerInfo&) { rateBoxFun(); });
}

// Frame 2, the menu.
void GameRoot::menuPage() {
    stop();
    armRateButton();
    rt::Clip* play = child("play_btn");
    if (play) play->buttonMode = true;
    fields.LoaderAdShow = false;
    adverts.disposeInterstitial();
    adverts.preloadInterstitialAd();
    vars.onLoaderStart = true;
    if (play) play->on(kPress, "playNow1", [this](const rt::PointerInfo&) { playNow1(); });
    offerContinue();
}

// The continue button: inactive look without a handler for an empty
// record, active look with loadbtn_fun for a record naming a room.
void GameRoot::offerContinue() {
    rt::Clip* button = child("loadbtn");
    if (!button) return;
    if (save.so().storedSize() == 0) {
        button->gotoAndStop(1);
        return;
    }
    // A record that exists but cannot be continued leaves the button as it was, with no handler
    // added.
    if (!save.offersContinue()) return;
    button->visible = true;
    button->gotoAndStop(2);
    button->arm(kClick, "loadbtn_fun", [this](const rt::PointerInfo&) { save.loadbtn_fun(); });
}

void GameRoot::playNow1() {
    audio.playSound("button");
    if (rt::Clip* play = child("play_btn")) play->disarm(kPress, "playNow1");
    // A new game gives up the old record at once, so leaving during the instructions does not
    // bring the earlier game back.
    save.erase();
    gotoAndStop("instrcutionpage");
}

// Frame 3, the instructions: next answers only after a short pause.
void GameRoot::instructionsPage() {
    stop();
    armRateButton();
    after(kNextDelayMs, [this] { ttd(); });
}

void GameRoot::ttd() {
    // The lookup happens when the pause ends, not when it begins, so a missing button is simply
    // passed over.
    if (rt::Clip* next = child("next_btn")) next->arm(kPress, "nxtpage", [this](const rt::PointerInfo&) { nxtpage(); });
}

void GameRoot::nxtpage() {
    audio.playSound("button");
    vars.monopen = true;
    adverts.isConnectionOn();
    rt::Clip* next = child("next_btn");
    if (next) next->off(kPress, "nxtpage");
    // The clock fields and flags are set before the jump at the end, so the frame entered already
    // finds a game in progress.
    fields.timeCnt = 0;
    fields.gametimeStart = true;
    adverts.AdRecallFun();
    if (next) next->buttonMode = false;
    vars.bgf = 2;
    clock.initAds();
    adverts.showSmartBanner();
    gotoAndStop("main");
}

// Frames 4..9, the rooms: arrows, the room noted for the saved game, the
// first-room set-up.
void GameRoot::roomFrame(int frame) { navigation.roomFrame(frame); }

// Sets up what all rooms share, once per game. The flag is raised before the work, so a further
// call returns at once, and resetvaribl lowers it for the next game. The exit dialog also reads it
// and saves only when it is set.
void GameRoot::coomonfunscalls() {
    if (fields.once) return;
    fields.once = true;
    audio.startMusic();
    armSharedControls();
    clock.startPlayClock();
    help.armWalkthroughButton();
    inventory.layoutHeld();
    inventory.same_obj_funs();
    inventory.inventrys();
}

// The controls every room shares: arrows, the bar, the sound button.
void GameRoot::armSharedControls() {
    navigation.armArrowsOnce();
    if (rt::Clip* bar = child("pannals")) {
        bar->buttonMode = true;
        bar->tabEnabled = false;
    }
    if (rt::Clip* panel = child("panel"))
        if (rt::Clip* close = panel->child("btn")) close->tabEnabled = false;
    audio.armMuteButton();
    vars.HitClip = false;
}

// Acts only while the final advert is pending. Clearing the flag before the jump makes a second
// call do nothing, so the final page is entered once per advert.
void GameRoot::AdEndFun() {
    if (!fields.FinalAdShow) return;
    fields.FinalAdShow = false;
    gotoAndStop("finalpages");
}

// Frame 10, level complete: everything stops and the score shows.
void GameRoot::finalPage() {
    stop();
    armRateButton();
    audio.stopAll();
    // The level-complete animation runs under the input lock; without lifting it here the again
    // button could not be pressed.
    EnabledFunc();
    fields.gametimeStart = false;
    // From here on an exit request opens the dialog directly instead of showing an interstitial
    // first.
    fields.LevelCompletbg = true;
    fields.timeCnt = PlayClock::kCountdownStart;
    adverts.destroyAd();
    clock.stopClocks();
    adverts.hideOfflineNotice();
    if (rt::Clip* total = child("total_txt")) total->text = std::to_string(fields.score);
    if (rt::Clip* again = child("again_btn")) {
        again->tabEnabled = false;
        again->arm(kPress, "playNow", [this](const rt::PointerInfo&) { playNow(); });
    }
}

// Fields, flags and the stored record are all cleared before the jump, so the page entered next
// sees no trace of the finished game.
void GameRoot::playNow() {
    audio.playSound("button");
    clock.stopCountdown();
    resetvaribl();
    vars.reset_fun();
    save.erase();
    fields.gametimeStart = false;
    adverts.destroyAd();
    gotoAndStop("playpage");
}

// Puts back the start values of the fields named here and leaves the others alone, unlike startUp,
// which replaces the whole set. The connectivity flags therefore survive a replay.
void GameRoot::resetvaribl() {
    const GameFields start;
    fields.backArray = start.backArray;
    fields.array = start.array;
    fields.puzzlearry = start.puzzlearry;
    fields.arr = start.arr;
    fields.dummyarry = start.dummyarry;
    fields.clueArr = start.clueArr;
    fields.objectTaken = fields.timerunss = fields.score = fields.ans = 0;
    fields.gesec = fields.sub = fields.mm = 0;
    fields.min = start.min;
    fields.sec = start.sec;
    // With once lowered, coomonfunscalls does its full set-up again in the next game.
    fields.once = fields.mutStart = fields.bg_mut = fields.ef_mut = false;
    fields.total = start.total;
}

std::optional<platform::Value> GameRoot::flag(const std::string& name) const { return vars.get(name); }

bool GameRoot::setFlag(const std::string& name, const platform::Value& value) { return vars.set(name, value); }

std::optional<platform::Value> GameRoot::field(const std::string& name) const { return fields.get(name); }

bool GameRoot::setField(const std::string& name, const platform::Value& value) { return fields.set(name, value); }

bool GameRoot::give(int itemId) {
    // Ids run from 1 to total inclusive: with a total of 10, ids 0 and 11 are refused while 1 and
    // 10 pass. True means the id was in range and handed to the inventory.
    if (itemId < 1 || itemId > fields.total) return false;
    inventory.subtakeInv(itemId);
    return true;
}

// The cast is unchecked, so the stage's root must be a GameRoot. It also needs a stage that has
// its root already, since the stage dereferences that pointer.
GameRoot& root(const rt::Clip& clip) { return static_cast<GameRoot&>(clip.stage().root()); }

}  // namespace game
