#pragma once
// The stage: the root clip, the clock, display ticks, timers, tweens, stage
// handlers and pointer delivery. Whoever hosts the game (the window or the
// headless driver) moves its clock on and feeds it pointer input.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/art_model.h"
#include "runtime/class_registry.h"
#include "runtime/clip.h"
#include "runtime/press_mark.h"
#include "runtime/scheduler.h"
#include "runtime/tween.h"

namespace rt {

// What a host puts on the stage for its clips to reach (the game they belong
// to), told when each call into the stage is over.
class StageContext {
public:
    virtual ~StageContext() = default;
    // After the outermost call into the stage (a tick, a timer, a pointer
    // event, a delivered event), before the clips it discarded are freed.
    virtual void turnEnded() {}
};

class Stage {
public:
    Stage(const ArtLibrary& library, const ClassRegistry& classes);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Creates the root from `symbol` and runs its first frame.
    void start(const std::string& symbol);
    Clip& root() const { return *root_; }
    const ArtLibrary& library() const { return library_; }

    // The host's context, set before `start`; the stage does not own it.
    void setContext(StageContext* context) { context_ = context; }
    // The context as the type its host gave it; std::logic_error when the
    // stage carries none of that type.
    template <class T>
    T& context() const {
        if (auto* typed = dynamic_cast<T*>(context_)) return *typed;
        throw std::logic_error("the stage carries no such context");
    }

    // Makes a clip of `symbol` (with its class, if one is bound) at frame 1.
    ClipPtr instantiate(const Symbol& symbol, const std::string& name);
    ClipPtr instantiate(const std::string& symbol, const std::string& name);

    // Time. Display tick k falls at k * 1000 / 30 ms. Only the host moves
    // it on: calling these from game code throws std::logic_error.
    double now() const { return scheduler_.now(); }
    void advanceTo(double ms);
    void advanceBy(double ms) { advanceTo(now() + ms); }
    void runTicks(int count);
    std::uint64_t ticks() const { return tickCount_; }
    static double tickTime(std::uint64_t k) { return static_cast<double>(k) * 1000.0 / kFrameRate; }
    // When the game next does something of its own accord: the next display
    // tick while anything moves with the ticks (a clip playing through its
    // frames, a tween, a per-tick handler), else the next timer; nothing
    // when only input can wake it. A host may sleep until then.
    std::optional<double> nextEventDue() const;
    // When the next timer of any kind falls due, display ticks included:
    // cheap, for a host that moves time on event by event.
    std::optional<double> nextTimerDue() const { return scheduler_.nextDue(); }

    // Timers and tweens bound to an owner clip (null: owned by the stage).
    TimerId schedule(Clip* owner, double ms, double interval, Action action);
    void cancelTimer(TimerId id) { scheduler_.cancel(id); }
    bool timerPending(TimerId id) const { return scheduler_.pending(id); }
    TweenId tween(Clip& target, TweenPlan plan);
    void killTween(TweenId id) { tweens_.kill(id); }
    bool tweening(const Clip& target) const { return tweens_.moving(target); }
    // The photographic-flash transition: the clip flares and fades out, linearly.
    TweenId flashOut(Clip& target, double seconds, Action onDone = {});

    // Stage-wide handlers, each bound to the clip that added it.
    void onRelease(Clip& owner, const std::string& name, PointerHandler handler);
    void offRelease(Clip& owner, const std::string& name);
    void onTick(Clip& owner, const std::string& name, Action handler);
    void offTick(Clip& owner, const std::string& name);
    // Runs at the end of every outermost call into the stage, once what the
    // call changed is done: a look that follows state set anywhere.
    void onTurnEnd(Clip& owner, const std::string& name, Action handler);
    void offTurnEnd(Clip& owner, const std::string& name);

    // Pointer input in stage coordinates.
    void pointerDown(float x, float y);
    void pointerMove(float x, float y);
    void pointerUp(float x, float y);
    Point pointer() const { return pointer_; }
    bool pointerIsDown() const { return pointerDown_; }
    Clip* hoverTarget() const;
    // The clip showing the pressed look; null when none does.
    Clip* pressedButton() const { return pressMark_.shownOn(); }

    // Runs one event from outside the stage (a key, a device or network
    // event, the driver's set-up): clips it discards live until it returns.
    void deliver(const Action& event);

    // Detached clips wait here until the event that discarded them is over.
    void bury(ClipPtr clip);
    void releaseOwnedBy(Clip& owner);

private:
    struct StageHandler {
        Clip* owner;
        std::string name;
        PointerHandler onRelease;
        Action action;  // a tick or turn-end handler
        bool removed = false;
    };
    // Marks the outermost call into the game; buried clips are freed after it.
    class Turn;

    void scheduleTick();
    bool movesWithTicks() const;
    void tick();
    void advancePlaying();
    void runActions(std::vector<std::shared_ptr<StageHandler>>& list);
    void dispatchUp(Clip* target, PointerEvent event);
    void addStageHandler(std::vector<std::shared_ptr<StageHandler>>& list, StageHandler handler);
    void removeStageHandler(std::vector<std::shared_ptr<StageHandler>>& list, Clip& owner, const std::string& name);

    const ArtLibrary& library_;
    const ClassRegistry& classes_;
    Scheduler scheduler_;
    TweenEngine tweens_;
    std::vector<std::shared_ptr<StageHandler>> releaseHandlers_;
    std::vector<std::shared_ptr<StageHandler>> tickHandlers_;
    std::vector<std::shared_ptr<StageHandler>> turnEndHandlers_;
    std::vector<ClipPtr> graveyard_;
    int depth_ = 0;
    std::uint64_t tickCount_ = 0;
    TimerId tickTimer_;
    Point pointer_;
    bool pointerDown_ = false;
    std::weak_ptr<Clip> pressed_;
    std::weak_ptr<Clip> hovered_;
    PressMark pressMark_;
    ClipPtr root_;
    StageContext* context_ = nullptr;
};

}  // namespace rt
