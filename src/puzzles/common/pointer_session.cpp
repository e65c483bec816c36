#include "puzzles/common/pointer_session.h"

#include <utility>

#include "runtime/stage.h"

namespace game {

PointerSession::PointerSession(rt::Clip& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

void PointerSession::begin(Handlers handlers) {
    if (open() || owner_.discarded()) return;
    open_ = true;
    handlers_ = std::move(handlers);
    rt::Stage& stage = owner_.stage();
    stage.onRelease(owner_, name_, [this](const rt::PointerInfo& info) { releasedAt(info); });
    if (handlers_.everyTick) stage.onTick(owner_, name_, [this] { handlers_.everyTick(); });
}

void PointerSession::end() {
    if (!open_) return;
    open_ = false;
    rt::Stage& stage = owner_.stage();
    stage.offRelease(owner_, name_);
    stage.offTick(owner_, name_);
}

// The session is over before its handler runs, so the handler may begin the
// next one or discard the owner.
void PointerSession::releasedAt(const rt::PointerInfo& info) {
    rt::PointerHandler released = std::move(handlers_.released);
    end();
    if (released) released(info);
}

}  // namespace game
