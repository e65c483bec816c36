/*
 * Keeps a tree of nodes in step with their timelines. A change of frame goes through
 * changeFrame(): syncChildren() removes, updates and creates children, then the frame's actions
 * run, then new children get their own first actions. Actions and handlers may jump, remove or
 * discard clips meanwhile, so the code holds shared pointers, walks over copies and checks
 * discarded_ before going on. Removal has two steps: discardTree() cuts a subtree off from timers
 * and handlers at once, and the stage then takes over the reference.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/art_fault.h"
#include "runtime/stage.h"

namespace rt {

namespace {

// Text fields sit above the symbol's placed children, in their listed order.
constexpr int kTextDepth = 1 << 20;
// Clips added by code sit above everything the timeline places.
constexpr int kCodeDepth = 1 << 21;

const std::string kNoName;

// Children the timeline placed (not added by code) come and go with its frames.
bool fromTimeline(int depth) { return depth < kCodeDepth; }

}  // namespace

Clip::Clip(const ClipInit& init) : stage_(init.stage), symbol_(init.symbol), name_(init.name) {
    if (!stage_) throw std::logic_error("clip made without a stage: " + init.name);
    createdTick_ = stage_->ticks();
}

// discardTree() calls the stage, so the stage must outlive its clips.
Clip::~Clip() {
    if (!discarded_) discardTree();
}

const std::string& Clip::linkageName() const { return symbol_ ? symbol_->name : kNoName; }

bool Clip::onDisplay() const {
    const Clip* c = this;
    while (c->parent_) {
        if (c->discarded_) return false;
        c = c->parent_;
    }
    return !c->discarded_ && c == &stage_->root();
}

int Clip::totalFrames() const { return symbol_ ? symbol_->frameCount : 1; }

std::string Clip::currentLabel() const { return symbol_ ? symbol_->labelAt(frame_) : std::string(); }

int Clip::frameOf(const std::string& label) const {
    if (symbol_)
        if (auto f = symbol_->frameOfLabel(label)) return *f;
    artFault(*this, "no frame labelled \"" + label + "\"");
}

// ---- children ----

Clip* Clip::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

Clip& Clip::requireChild(std::string_view name) const {
    Clip* found = child(name);
    if (!found) artFault(*this, "no child " + std::string(name));
    return *found;
}

Clip* Clip::child(std::string_view stem, int number) const {
    return child(std::string(stem) + std::to_string(number));
}

Clip& Clip::requireChild(std::string_view stem, int number) const {
    return requireChild(std::string(stem) + std::to_string(number));
}

int Clip::childIndex(const Clip* c) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return static_cast<int>(i);
    return -1;
}

// The index counts positions after c has been taken out: raising one of 4 children passes 4, which
// is clamped to 3, the end of the remaining list. depth_ stays as it was, so the list need not be
// sorted by depth afterwards.
void Clip::setChildIndex(Clip* c, int index) {
    int from = childIndex(c);
    if (from < 0) return;
    ClipPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    index = std::clamp(index, 0, static_cast<int>(children_.size()));
    children_.insert(children_.begin() + index, std::move(keep));
}

void Clip::raiseToTop(Clip* c) { setChildIndex(c, static_cast<int>(children_.size())); }

// An old parent lets go first, so the clip does not sit in two lists; the parameter keeps it alive
// meanwhile. kCodeDepth is what makes fromTimeline() false for it.
Clip* Clip::addChild(ClipPtr c) {
    if (c->parent_) c->parent_->detach(c.get());
    c->parent_ = this;
    c->depth_ = kCodeDepth;
    children_.push_back(std::move(c));
    return children_.back().get();
}

void Clip::removeChild(Clip* c) {
    if (c->parent_ != this) return;
    c->discardTree();
    detach(c);
}

void Clip::detach(Clip* c) {
    int i = childIndex(c);
    if (i < 0) return;
    ClipPtr keep = std::move(children_[i]);
    children_.erase(children_.begin() + i);
    keep->parent_ = nullptr;
    // Handing the reference over instead of dropping it keeps the clip alive when it is removed
    // from within its own action or handler.
    stage_->bury(std::move(keep));
}

void Clip::insertByDepth(ClipPtr c) {
    c->parent_ = this;
    // Stops at the first greater depth, so a clip goes above those of equal depth: 3 into 1, 3, 5
    // lands before the 5.
    auto at = std::find_if(children_.begin(), children_.end(), [&](const ClipPtr& o) { return o->depth_ > c->depth_; });
    children_.insert(at, std::move(c));
}

// ---- timeline ----

void Clip::frameAction(int frame, Action action) {
    if (frame < 1 || frame > totalFrames())
        throw std::logic_error(linkageName() + ": frame action on frame " + std::to_string(frame) + " outside 1.." +
                               std::to_string(totalFrames()));
    if (actions_.size() <= static_cast<std::size_t>(frame)) actions_.resize(frame + 1);
    actions_[frame].push_back(std::move(action));
}

void Clip::jump(int frame, bool thenPlay) {
    frame = std::clamp(frame, 1, totalFrames());
    // Set before the frame changes, so that an action on the new frame can still call stop() or
    // play() and have the last word.
    playing_ = thenPlay;
    if (frame == frame_) return;  // the frame already shown runs no action again
    changeFrame(frame);
}

void Clip::changeFrame(int frame) {
    ClipPtr self = shared_from_this();  // a frame action may discard this clip
    pendingEntry_ = false;  // a new clip moved on before its turn skips its first action
    frame_ = frame;
    syncChildren(frame);
    runAction(frame);
    if (!discarded_ && frame_ == frame) enterPendingChildren();
}

// Only discarding the clip ends the list early; after a jump the remaining actions of this frame
// still run.
void Clip::runAction(int frame) {
    if (static_cast<std::size_t>(frame) >= actions_.size()) return;
    // By index, on a copy of each: an action may add to this frame's list.
    for (std::size_t k = 0; k < actions_[frame].size() && !discarded_; ++k) {
        Action action = actions_[frame][k];
        action();
    }
}

void Clip::enter() {
    if (!pendingEntry_ || discarded_) return;
    ClipPtr self = shared_from_this();
    pendingEntry_ = false;
    int frame = frame_;
    runAction(frame);
    if (!discarded_ && frame_ == frame) enterPendingChildren();
}

// Gathered first because an enter() may change children_; each clip is then checked again, as an
// earlier one may have removed it.
void Clip::enterPendingChildren() {
    std::vector<ClipPtr> fresh;
    for (const auto& c : children_)
        if (c->pendingEntry_ && fromTimeline(c->depth_)) fresh.push_back(c);
    for (const auto& c : fresh)
        if (c->parent_ == this && !discarded_) c->enter();
}

// Does not look at playing_; that is up to the caller. From frame 3 of 3 next is 4, which either
// stops the clip or wraps to 1. A looping clip of one frame wraps onto itself and runs nothing.
void Clip::advance() {
    int next = frame_ + 1;
    if (next > totalFrames()) {
        if (symbol_ && !symbol_->loop) {
            playing_ = false;
            return;
        }
        next = 1;
    }
    if (next != frame_) changeFrame(next);
}

void Clip::buildInitialFrame() {
    frame_ = 1;
    syncChildren(1);
}

// Leaving comes before arriving, so a new placement may reuse the name of one that has just ended
// without both being present.
void Clip::syncChildren(int frame) {
    if (!symbol_) return;
    // Leave: children placed by the timeline that are not on the new frame.
    std::vector<Clip*> leaving;
    for (const auto& c : children_) {
        if (!fromTimeline(c->depth_)) continue;
        bool onFrame = c->placement_ ? c->placement_->frames.contains(frame)
                     : c->textDef_  ? c->textDef_->frames.contains(frame)
                                    : true;
        if (!onFrame) leaving.push_back(c.get());
    }
    // Done in a second loop because removeChild() erases from children_, which the first one
    // walks.
    for (Clip* c : leaving) removeChild(c);

    // Stay: animated placements take the transform of the new frame.
    for (const auto& c : children_) {
        // A placement with one keyframe is passed over: if code moved it from x 10 to 50, it stays
        // at 50 through frame changes.
        if (!c->placement_ || !c->placement_->animated() || !fromTimeline(c->depth_)) continue;
        Transform t = c->placement_->transformAt(frame);
        c->x = t.x, c->y = t.y, c->scaleX = t.scaleX, c->scaleY = t.scaleY;
        c->rotation = t.rotation, c->alpha = t.alpha, c->visible = t.visible;
    }

    // Arrive: placements on the new frame that have no instance yet.
    for (const Placement& p : symbol_->placements) {
        if (!p.frames.contains(frame)) continue;
        // Matched by the placement's address, not by name, so the symbol's placement list must
        // stay put while clips use it. A timeline child that code added again to this clip still
        // counts as present.
        bool present = std::any_of(children_.begin(), children_.end(),
                                   [&](const ClipPtr& c) { return c->placement_ == &p; });
        if (present) continue;
        ClipPtr c = stage_->instantiate(p.symbol, p.name);
        Transform t = p.transformAt(frame);
        c->x = t.x, c->y = t.y, c->scaleX = t.scaleX, c->scaleY = t.scaleY;
        c->rotation = t.rotation, c->alpha = t.alpha, c->visible = t.visible;
        c->placement_ = &p;
        c->depth_ = p.depth;
        insertByDepth(std::move(c));
    }
    for (std::size_t i = 0; i < symbol_->texts.size(); ++i) {
        const TextFieldDef& def = symbol_->texts[i];
        if (!def.frames.contains(frame)) continue;
        bool present = std::any_of(children_.begin(), children_.end(),
                                   [&](const ClipPtr& c) { return c->textDef_ == &def; });
        if (present) continue;
        auto field = std::make_shared<Clip>(ClipInit{stage_, nullptr, def.name});
        field->textDef_ = &def;
        field->text = def.text;
        field->mouseEnabled = false;
        field->pendingEntry_ = false;
        // The second field gets 1048577, still below kCodeDepth, so fields leave with their frames
        // like placed children.
        field->depth_ = kTextDepth + static_cast<int>(i);
        insertByDepth(std::move(field));
    }
}

void Clip::discardTree() {
    if (discarded_) return;
    // Set first, so a call that comes back here returns at once, and a running dispatch or action
    // list stops.
    discarded_ = true;
    for (TimerId id : timers_) stage_->cancelTimer(id);
    timers_.clear();
    handlers_.clear();
    stage_->releaseOwnedBy(*this);
    for (const auto& c : children_) c->discardTree();
}

// ---- pointer handlers ----

void Clip::on(PointerEvent event, const std::string& name, PointerHandler handler) {
    if (has(event, name)) return;
    handlers_.push_back(std::make_shared<HandlerEntry>(HandlerEntry{event, name, std::move(handler)}));
}

// A dispatch under way holds its own list of entries; the removed flag tells it to skip this one.
void Clip::off(PointerEvent event, const std::string& name) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
        if ((*it)->event == event && (*it)->name == name) {
            (*it)->removed = true;
            handlers_.erase(it);
            return;
        }
    }
}

bool Clip::has(PointerEvent event, const std::string& name) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& h) { return h->event == event && h->name == name; });
}

void Clip::arm(PointerEvent event, const std::string& name, PointerHandler handler) {
    buttonMode = true;
    tabEnabled = false;
    on(event, name, std::move(handler));
}

// Clears the hand cursor even when other handlers remain; tabEnabled stays false until code sets
// it.
void Clip::disarm(PointerEvent event, const std::string& name) {
    buttonMode = false;
    off(event, name);
}

// Works on a snapshot, so handlers added during the event wait for the next one. discarded_ is
// read after a handler has run, so the clip must stay alive throughout.
void Clip::dispatch(PointerEvent event, const PointerInfo& info) {
    std::vector<std::shared_ptr<HandlerEntry>> now;
    for (const auto& h : handlers_)
        if (h->event == event) now.push_back(h);
    for (const auto& h : now) {
        if (h->removed || discarded_) continue;  // removed by an earlier handler of this event
        PointerHandler run = h->handler;
        run(info);
    }
}

// ---- timers ----

TimerId Clip::after(double ms, Action action) { return stage_->schedule(this, ms, 0, std::move(action)); }

TimerId Clip::every(double ms, Action action) { return stage_->schedule(this, ms, ms, std::move(action)); }

// Forgetting the id as well keeps discardTree() from cancelling it a second time.
void Clip::cancel(TimerId id) {
    stage_->cancelTimer(id);
    forgetTimer(id);
}

void Clip::forgetTimer(TimerId id) { std::erase(timers_, id); }

}  // namespace rt
