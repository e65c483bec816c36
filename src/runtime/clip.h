#pragma once
// A clip: one node of the display tree. It shows one frame of its symbol,
// keeps the children the symbol places on that frame, runs the frame actions
// its class registers, and receives pointer events through named handlers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art_model.h"
#include "runtime/bitmap.h"
#include "runtime/filter.h"
#include "runtime/pointer_event.h"
#include "runtime/timer_id.h"

namespace rt {

class Stage;
class Clip;
using ClipPtr = std::shared_ptr<Clip>;
using Action = std::function<void()>;

// What a clip class is built from: the stage, its symbol and instance name.
struct ClipInit {
    Stage* stage = nullptr;
    const Symbol* symbol = nullptr;  // null for text fields and bare clips
    std::string name;
};

class Clip : public std::enable_shared_from_this<Clip> {
public:
    explicit Clip(const ClipInit& init);
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // Identity
    const std::string& name() const { return name_; }
    const Symbol* symbol() const { return symbol_; }
    const std::string& linkageName() const;
    Stage& stage() const { return *stage_; }
    Clip* parent() const { return parent_; }
    bool discarded() const { return discarded_; }
    bool onDisplay() const;

    // Children, in drawing order (last is topmost).
    const std::vector<ClipPtr>& children() const { return children_; }
    Clip* child(std::string_view name) const;
    Clip* child(std::string_view stem, int number) const;  // "m" + 3 -> m3
    template <class T> T* childAs(std::string_view name) const { return dynamic_cast<T*>(child(name)); }
    // A child the clip's class needs: a missing one is an ArtFault naming this clip.
    Clip& requireChild(std::string_view name) const;
    Clip& requireChild(std::string_view stem, int number) const;  // "m" + 3 -> m3
    int childIndex(const Clip* c) const;
    void setChildIndex(Clip* c, int index);
    void raiseToTop(Clip* c);
    // Adds a clip above the timeline's children. From then on code owns it:
    // frame changes neither remove it nor run its first action (the caller
    // enters a new clip itself).
    Clip* addChild(ClipPtr c);
    // Discards a child at once; it is freed when the current event is done.
    void removeChild(Clip* c);

    // Timeline
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    bool isPlaying() const { return playing_; }
    std::string currentLabel() const;
    void stop() { playing_ = false; }
    void play() { playing_ = true; }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndStop(const std::string& label) { jump(frameOf(label), false); }
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndPlay(const std::string& label) { jump(frameOf(label), true); }
    int frameOf(const std::string& label) const;

    // Display properties, set freely by code.
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    float brightness = 0;  // white added over the clip, 0..1 (the flash transition)
    std::vector<Filter> filters;
    // Pictures shown above the clip's own shapes and below its children.
    std::vector<PlacedBitmap> bitmaps;

    // Pointer switches: the clip itself, and its descendants.
    bool mouseEnabled = true;
    bool mouseChildren = true;
    bool buttonMode = false;   // hand cursor
    bool tabEnabled = true;    // in the keyboard focus order

    // Text field content (text fields are clips without a symbol).
    bool isTextField() const { return textDef_ != nullptr; }
    const TextFieldDef* textDef() const { return textDef_; }
    std::string text;

    // Named pointer handlers. Adding a name twice keeps the first.
    void on(PointerEvent event, const std::string& name, PointerHandler handler);
    void off(PointerEvent event, const std::string& name);
    bool has(PointerEvent event, const std::string& name) const;

    // Makes the clip clickable: hand cursor on, out of the focus order.
    void arm(PointerEvent event, const std::string& name, PointerHandler handler);
    void disarm(PointerEvent event, const std::string& name);

    // Timers owned by this clip; they die with it.
    TimerId after(double ms, Action action);
    TimerId every(double ms, Action action);
    void cancel(TimerId id);

    // Runtime internals below: used by the stage and the tree.
    void dispatch(PointerEvent event, const PointerInfo& info);
    void advance();              // one display tick of playing on
    void enter();                // runs the first action of a new clip, then its children's
    void buildInitialFrame();    // creates the frame-1 children, runs nothing
    void discardTree();          // cancels everything bound to this subtree
    std::uint64_t createdOnTick() const { return createdTick_; }
    void forgetTimer(TimerId id);
    const Placement* placement() const { return placement_; }

protected:
    // Adds an action to `frame`: it runs each time the clip arrives there.
    // Several on one frame run in the order they were added, until one
    // discards the clip.
    void frameAction(int frame, Action action);

private:
    struct HandlerEntry {
        PointerEvent event;
        std::string name;
        PointerHandler handler;
        bool removed = false;
    };

    void jump(int frame, bool thenPlay);
    void changeFrame(int frame);
    void runAction(int frame);
    void enterPendingChildren();
    void syncChildren(int frame);
    void insertByDepth(ClipPtr c);
    void detach(Clip* c);

    Stage* stage_;
    const Symbol* symbol_;
    std::string name_;
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    const Placement* placement_ = nullptr;
    const TextFieldDef* textDef_ = nullptr;
    int depth_ = 0;
    int frame_ = 1;
    bool playing_ = false;
    bool pendingEntry_ = true;
    bool discarded_ = false;
    std::uint64_t createdTick_ = 0;
    std::vector<std::vector<Action>> actions_;  // index = frame
    std::vector<std::shared_ptr<HandlerEntry>> handlers_;
    std::vector<TimerId> timers_;

    friend class Stage;
};

}  // namespace rt
