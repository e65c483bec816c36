#pragma once
// One run of the game, as every host drives it: the window, the headless
// driver, a screenshot, a browser page: the clip classes bound to the art,
// the stage, and the game on it. The host owns the services and the
// clock; the session never blocks and never sleeps.
//
// A host's loop:
//
//     session.start();
//     for (;;) {
//         // deliver what arrived: pointerDown/Move/Up, keyPressed,
//         // activated/deactivated, deliver(...) for a host service's event
//         StepResult r = session.step(clockMs());
//         if (r.showPicture) draw session.lookAtPicture() of session.stage();
//         if (session.ended()) break;
//         wait for input, or until r.nextDueMs (a browser: the next frame)
//     }
//
// The clock is the host's: virtual or real milliseconds since start, never
// going back. Calling `step` more often changes nothing in the game: what
// falls due runs at its own time, in order, whatever the host's rate.
// Pointer positions are stage coordinates (render::Viewport maps a window's).

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/services.h"
#include "runtime/art_model.h"
#include "runtime/class_registry.h"
#include "runtime/geometry.h"
#include "runtime/picture_watch.h"
#include "runtime/stage.h"
#include "shell/inspectable.h"

namespace game {

// What one step tells its host.
struct StepResult {
    // When the game next has something to do of its own accord, on the
    // host's clock; nothing when only input can wake it. Once a picture is
    // waiting for the next display tick, that tick.
    std::optional<double> nextDueMs;
    // A picture is due: look at what changed (`lookAtPicture`) and show it.
    // Once something happened, at most once a display tick; it stays due,
    // step after step, until the host looks.
    bool showPicture = false;
};

class Session final : public platform::DeviceEvents {
public:
    static constexpr const char* kRootSymbol = "Ads";

    Session(const rt::ArtLibrary& art, platform::Services& services);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Creates the root and runs its first frame: the program starts.
    void start();

    // Runs everything that falls due up to `nowMs`, in time order; stops
    // after the event in which the game ends the program.
    StepResult step(double nowMs);
    // What changed in the picture since the last look: the regions to draw.
    const rt::PictureChange& lookAtPicture();
    // What the last look saw, for drawing only the changed regions.
    const rt::PictureWatch& pictureWatch() const { return watch_; }
    // The host lost its picture (a new window size, pixels lost): the next
    // step shows the whole picture.
    void redrawWhole();

    // Pointer input, in stage coordinates. Nothing reaches an ended program.
    void pointerDown(rt::Point at);
    void pointerMove(rt::Point at);
    void pointerUp(rt::Point at);
    // Device events, passed to the handlers the game registered with the
    // device (lost before it has registered any, as on a device).
    void activated() override;
    void deactivated() override;
    void keyPressed(platform::Key key) override;
    // Runs an event of one of the host's own services (a network change, an
    // advert event) as an event of the game.
    void deliver(const rt::Action& event);

    // The game ended the program: the host closes.
    bool ended() const;
    rt::Stage& stage() { return *stage_; }
    const rt::Stage& stage() const { return *stage_; }
    Inspectable* game() { return game_.get(); }

private:
    void deliverToGame(const std::function<void(platform::DeviceEvents&)>& event);
    void inputArrived() { lookWanted_ = true; }

    platform::DeviceService* device_;
    rt::ClassRegistry classes_;
    // Declared before the stage: the stage's clips go first.
    std::unique_ptr<Inspectable> game_;
    std::unique_ptr<rt::Stage> stage_;
    rt::PictureWatch watch_;
    rt::PictureChange change_;
    bool lookWanted_ = true;                   // something may have changed since the last look
    std::uint64_t lookedOnTick_ = UINT64_MAX;  // the display tick of that look
};

}  // namespace game
