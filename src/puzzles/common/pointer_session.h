#pragma once
// A drag owned by a clip. From the press that begins it until the next
// release anywhere on the stage, a stage release handler and, if wanted, a
// handler run on every display tick belong to the owner. They go when the
// release ends the session, when the owner ends it early (a puzzle solved
// mid-drag) and when the owner is discarded (a close-up closed, a room left),
// so nothing of a drag ever acts on a clip that is gone.

#include <string>

#include "runtime/clip.h"

namespace game {

class PointerSession {
public:
    struct Handlers {
        rt::PointerHandler released;  // the release that ended the session
        rt::Action everyTick{};       // each display tick while it lasts (optional)
    };

    // `name` tells this owner's sessions apart on the stage.
    PointerSession(rt::Clip& owner, std::string name);

    // Attaches the handlers; a session already open keeps its own.
    void begin(Handlers handlers);
    // Detaches them; nothing happens when none is open.
    void end();
    bool open() const { return open_ && !owner_.discarded(); }

private:
    void releasedAt(const rt::PointerInfo& info);

    rt::Clip& owner_;
    std::string name_;
    Handlers handlers_;
    bool open_ = false;
};

}  // namespace game
