/*
 * Runs a tree of clips in answer to calls from outside: the clock moving on, pointer input and
 * delivered events. Game code runs inside a Turn; nested turns only deepen depth_, so turn-end
 * handlers run and buried clips are freed once, when the outermost turn closes. Display ticks are
 * scheduler entries that schedule their successor, which keeps them in one order with the other
 * timers. Handler lists and clip chains are copied before game code runs, because that code may
 * add, remove or discard what is being walked.
 */
#include "runtime/stage.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/hit_test.h"

namespace rt {

// One call into the game from outside: a timer, a tick, a pointer event.
// Clips discarded during it are freed when the outermost call returns.
class Stage::Turn {
public:
    explicit Turn(Stage& s) : stage_(s) { ++stage_.depth_; }
    ~Turn() {
        if (stage_.depth_ == 1) {
            // depth_ is still 1 here, so a stage call made by a handler nests at depth 2 and does
            // not start the turn-end work again.
            stage_.runActions(stage_.turnEndHandlers_);
            if (stage_.context_) stage_.context_->turnEnded();
        }
        if (--stage_.depth_ == 0) stage_.graveyard_.clear();
    }

private:
    Stage& stage_;
};

Stage::Stage(const ArtLibrary& library, const ClassRegistry& classes) : library_(library), classes_(classes) {}

Stage::~Stage() {
    // Done in the body, while the stage's members still exist for whatever the clips call on the
    // stage as they go.
    if (root_) root_->discardTree();
    root_.reset();
    graveyard_.clear();
}

void Stage::start(const std::string& symbol) {
    Turn turn(*this);
    root_ = instantiate(symbol, "root");
    // Scheduled before the root's first frame runs, so a timer set there for the same due time
    // comes after the tick.
    scheduleTick();
    root_->enter();
}

ClipPtr Stage::instantiate(const std::string& symbol, const std::string& name) {
    const Symbol* s = library_.find(symbol);
    if (!s) throw std::logic_error("no art symbol \"" + symbol + "\"");
    return instantiate(*s, name);
}

ClipPtr Stage::instantiate(const Symbol& symbol, const std::string& name) {
    ClipInit init{this, &symbol, name};
    const ClassRegistry::Factory* factory = classes_.find(symbol.name);
    ClipPtr clip = factory ? (*factory)(init) : std::make_shared<Clip>(init);
    // A clip with a bound class starts out playing even when symbol.autoplay is false. Being set
    // after construction, this overrides what the constructor left in playing_.
    clip->playing_ = factory != nullptr || symbol.autoplay;
    clip->buildInitialFrame();
    return clip;
}

// ---- time ----

void Stage::scheduleTick() {
    // The due time comes from the tick number, not from now(), so rounding does not add up: at 30
    // ticks a second, tick 3 falls at 100 ms.
    tickTimer_ = scheduler_.schedule(tickTime(tickCount_ + 1), 0, nullptr, [this] { tick(); });
}

std::optional<double> Stage::nextEventDue() const {
    if (root_ && movesWithTicks()) return tickTime(tickCount_ + 1);
    // The tick timer is always left out here, since with nothing moving a tick would only wake the
    // host for no change.
    return scheduler_.nextDueOtherThan(tickTimer_);
}

bool Stage::movesWithTicks() const {
    if (tweens_.size() > 0 || !tickHandlers_.empty()) return true;
    std::vector<const Clip*> walk{root_.get()};
    while (!walk.empty()) {
        const Clip* c = walk.back();
        walk.pop_back();
        if (c->playing_ && c->totalFrames() > 1) return true;
        for (const auto& child : c->children_) walk.push_back(child.get());
    }
    return false;
}

void Stage::advanceTo(double ms) {
    // Time is the host's to move: from inside a tick or a timer it would run
    // ticks within ticks.
    if (depth_ > 0) throw std::logic_error("the clock was moved on from inside the game");
    // One turn for each timer or tick that falls due, none for the rest.
    for (std::optional<double> due = scheduler_.nextDue(); due && *due <= ms; due = scheduler_.nextDue()) {
        Turn turn(*this);
        scheduler_.runNext(ms);
    }
    // An `ms` earlier than now() leaves the clock where it is.
    if (ms > scheduler_.now()) scheduler_.setNow(ms);
}

void Stage::runTicks(int count) {
    // tickTime is worked out afresh each pass, as the tick just run has raised tickCount_. Other
    // timers due by then run too.
    for (int i = 0; i < count; ++i) advanceTo(tickTime(tickCount_ + 1));
}

void Stage::tick() {
    Turn turn(*this);
    ++tickCount_;
    // The next tick is queued before any game code of this one. Frames advance first, then tweens,
    // so tick handlers see both at their new positions.
    scheduleTick();
    advancePlaying();
    tweens_.step(now());
    runActions(tickHandlers_);
}

void Stage::advancePlaying() {
    if (!root_) return;
    // Collect first: clips that arrive during this tick advance from the next.
    std::vector<ClipPtr> playing;
    std::vector<Clip*> walk{root_.get()};
    while (!walk.empty()) {
        Clip* c = walk.back();
        walk.pop_back();
        // tick() has already raised tickCount_: during tick 5 only clips with a createdTick_ of 4
        // or less advance. The shared pointer keeps each one alive through the loop below.
        if (c->playing_ && c->createdTick_ < tickCount_) playing.push_back(c->shared_from_this());
        const auto& kids = c->children_;
        // Pushed last to first, so the stack gives the children back in list order, each parent
        // ahead of its children.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) walk.push_back(it->get());
    }
    // Tested again because an earlier clip's advance may have stopped or discarded this one.
    for (const auto& c : playing)
        if (c->playing_ && !c->discarded_) c->advance();
}

// On a copy: a handler may add or remove handlers of the same list.
void Stage::runActions(std::vector<std::shared_ptr<StageHandler>>& list) {
    // The copy shares its handler objects with the list, so a removal made midway shows in
    // `removed`; a handler added midway waits for the next run.
    auto now = list;
    for (const auto& h : now)
        if (!h->removed) h->action();
    std::erase_if(list, [](const auto& h) { return h->removed; });
}

TimerId Stage::schedule(Clip* owner, double ms, double interval, Action action) {
    if (owner && owner->discarded()) return {};
    // A negative delay counts as 0 and a negative interval as one-shot: -5 ms asked for at 100
    // falls due at 100.
    TimerId id = scheduler_.schedule(now() + std::max(0.0, ms), interval > 0 ? interval : 0, owner, std::move(action));
    if (owner) owner->timers_.push_back(id);  // cancelled when the owner is discarded
    return id;
}

TweenId Stage::tween(Clip& target, TweenPlan plan) {
    if (target.discarded()) return {};
    return tweens_.start(target, std::move(plan), now());
}

TweenId Stage::flashOut(Clip& target, double seconds, Action onDone) {
    Clip* t = &target;
    // Brightness goes through 1 and back to 0 while alpha falls to 0. On completion the clip is
    // hidden before its alpha returns to 1, so showing it later needs only `visible`. The raw
    // pointer relies on releaseOwnedBy killing the tween when the clip goes.
    TweenPlan plan{seconds, {{Prop::Alpha, 0}, {Prop::Brightness, 0, {1}}}, Ease::Linear,
                   [t, done = std::move(onDone)] {
                       t->visible = false;
                       t->alpha = 1;
                       if (done) done();
                   }};
    return tween(target, std::move(plan));
}

// ---- stage handlers ----

void Stage::addStageHandler(std::vector<std::shared_ptr<StageHandler>>& list, StageHandler handler) {
    // Owner and name together identify a handler: adding the same pair again keeps the first one
    // and drops the new one.
    if (handler.owner->discarded()) return;
    for (const auto& h : list)
        if (!h->removed && h->owner == handler.owner && h->name == handler.name) return;
    list.push_back(std::make_shared<StageHandler>(std::move(handler)));
}

void Stage::removeStageHandler(std::vector<std::shared_ptr<StageHandler>>& list, Clip& owner,
                               const std::string& name) {
    // Flagged before being erased, so that a run already going over a copy of the list skips it.
    for (const auto& h : list)
        if (h->owner == &owner && h->name == name) h->removed = true;
    std::erase_if(list, [](const auto& h) { return h->removed; });
}

void Stage::onRelease(Clip& owner, const std::string& name, PointerHandler handler) {
    addStageHandler(releaseHandlers_, {&owner, name, std::move(handler), {}});
}

void Stage::offRelease(Clip& owner, const std::string& name) { removeStageHandler(releaseHandlers_, owner, name); }

void Stage::onTick(Clip& owner, const std::string& name, Action handler) {
    addStageHandler(tickHandlers_, {&owner, name, {}, std::move(handler)});
}

void Stage::offTick(Clip& owner, const std::string& name) { removeStageHandler(tickHandlers_, owner, name); }

void Stage::onTurnEnd(Clip& owner, const std::string& name, Action handler) {
    addStageHandler(turnEndHandlers_, {&owner, name, {}, std::move(handler)});
}

void Stage::offTurnEnd(Clip& owner, const std::string& name) { removeStageHandler(turnEndHandlers_, owner, name); }

void Stage::releaseOwnedBy(Clip& owner) {
    // Tweens and handlers hold plain pointers to the owner, so they must be gone before it is
    // freed.
    tweens_.killAllOf(owner);
    for (auto* list : {&releaseHandlers_, &tickHandlers_, &turnEndHandlers_}) {
        for (const auto& h : *list)
            if (h->owner == &owner) h->removed = true;
        std::erase_if(*list, [](const auto& h) { return h->removed; });
    }
}

void Stage::deliver(const Action& event) {
    Turn turn(*this);
    event();
}

void Stage::bury(ClipPtr clip) {
    graveyard_.push_back(std::move(clip));
    // Outside a turn nothing would clear the graveyard later, so the clip is let go at once.
    if (depth_ == 0) graveyard_.clear();
}

// ---- pointer ----

Clip* Stage::hoverTarget() const {
    auto h = hovered_.lock();
    // A discarded clip can still be locked while it waits in the graveyard, hence the second test.
    return h && !h->discarded() ? h.get() : nullptr;
}

void Stage::dispatchUp(Clip* target, PointerEvent event) {
    if (!target) return;
    std::vector<ClipPtr> chain;
    // The path to the root is fixed before any handler runs. A clip discarded on the way is
    // skipped, but its ancestors still get the event.
    for (Clip* c = target; c; c = c->parent()) chain.push_back(c->shared_from_this());
    for (const auto& c : chain) {
        if (c->discarded()) continue;
        c->dispatch(event, {target, c.get(), pointer_.x, pointer_.y});
    }
}

void Stage::pointerMove(float x, float y) {
    Turn turn(*this);
    pointer_ = {x, y};
    if (!root_) return;
    Clip* target = pointerTarget(*root_, pointer_);
    Clip* before = hoverTarget();
    if (target == before) return;
    // Stored before the handlers run, so hoverTarget() already gives the new clip during Out and
    // Over.
    hovered_ = target ? target->weak_from_this() : std::weak_ptr<Clip>();
    dispatchUp(before, PointerEvent::Out);
    dispatchUp(target, PointerEvent::Over);
    // Hit-tested again, since the Out and Over handlers may have changed what lies under the
    // pointer.
    if (pointerDown_) pressMark_.moved(pointerTarget(*root_, pointer_), pointer_);
}

void Stage::pointerDown(float x, float y) {
    // The move is a turn of its own, so hover changes are finished before the press looks for its
    // target.
    pointerMove(x, y);
    Turn turn(*this);
    pointerDown_ = true;
    Clip* target = root_ ? pointerTarget(*root_, pointer_) : nullptr;
    pressed_ = target ? target->weak_from_this() : std::weak_ptr<Clip>();
    ClipPtr keep = target ? target->shared_from_this() : nullptr;
    dispatchUp(target, PointerEvent::Press);
    // `keep` holds the clip through its own press handlers; if they discarded it, no clip is
    // handed to the mark.
    pressMark_.pressed(keep && !keep->discarded() ? keep.get() : nullptr, pointer_);
}

void Stage::pointerUp(float x, float y) {
    pointerMove(x, y);
    Turn turn(*this);
    // Cleared only after pointerMove, so the last move still counts as one with the pointer down.
    pointerDown_ = false;
    Clip* target = root_ ? pointerTarget(*root_, pointer_) : nullptr;
    auto pressed = pressed_.lock();
    // Forgotten before any handler runs, so one press gives at most one click.
    pressed_.reset();
    pressMark_.released();
    ClipPtr keep = target ? target->shared_from_this() : nullptr;
    dispatchUp(target, PointerEvent::Release);
    // A click needs press and release on the same clip, which must also have survived its Release
    // handlers.
    if (target && pressed.get() == target && !target->discarded()) dispatchUp(target, PointerEvent::Click);
    // These run after the click and wherever the pointer is, so `target` may be null.
    auto handlers = releaseHandlers_;
    for (const auto& h : handlers)
        if (!h->removed) h->onRelease({target, nullptr, pointer_.x, pointer_.y});
}

}  // namespace rt
