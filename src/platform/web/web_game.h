#pragma once
// The game in a browser tab: one step per browser frame. Each frame the game
// catches up with its clock and shows what changed; touches and device
// events reach it as they come. The clock stands still while the game waits (page
// hidden, phone in portrait, the program ended) and while a save is carried
// to the browser's database, so no step runs before the last save lasts.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/common/file_store.h"
#include "platform/sdl/fault_notes.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl_media/file_assets.h"
#include "platform/web/canvas_picture.h"
#include "platform/web/persisting_store.h"
#include "platform/web/save_folder.h"
#include "platform/web/web_browser.h"
#include "platform/web/web_device.h"
#include "platform/web/web_network.h"
#include "runtime/art_model.h"
#include "shell/session.h"

namespace web {

inline constexpr const char* kDataFolder = "/data";

enum class TouchPhase { Down, Move, Up };

class WebGame {
public:
    WebGame(const rt::ArtLibrary& art, const sdl::FontFiles& fonts);

    void start(double nowMs);
    // One browser frame at `nowMs` (the page's clock).
    void frame(double nowMs);

    // From the page, between frames. A touch is at a stage point; one that
    // comes while a save is carried waits for the next frame that runs.
    void touch(TouchPhase phase, rt::Point at);
    void setShown(bool shown, double nowMs);
    void setHeld(bool held, double nowMs);
    void back();
    void networkMayHaveChanged();
    void resize(int width, int height);
    void carried(const std::string& error) { saveFolder_.carried(error); }
    // For the browser test: while held, the clock stands but touches are
    // heard, so the test looks at the game and touches it in one instant,
    // as the driver does.
    void holdClock(bool held, double nowMs);

    game::Session& session() { return session_; }
    double playedMs() const { return playedMs_; }
    // Every save so far is kept in the browser's database.
    bool savesKept() const { return !store_.settling(); }
    // The mean time a frame took to draw, in ms, since the last call.
    double meanDrawMs();
    // The mean time of a whole draw of the stage as it is, at 960 x 640.
    double wholeDrawMs(int times) { return picture_.timeWholeDraws(session_.stage(), times); }

private:
    struct Touch {
        TouchPhase phase;
        rt::Point at;
    };
    // The clock runs on to `nowMs` when the game plays, else it stands.
    void follow(double nowMs);
    bool hearing() const { return device_.playing() && !store_.settling(); }
    bool running() const { return hearing() && !clockHeld_; }
    // The game catches up with its clock, then hears `event`.
    void hear(const std::function<void()>& event);
    // Tells the game when the player's attention came or went.
    void attentionChanged(bool wasAttending);
    void deliverTouches();
    void show();

    platform::SdlSound sound_;
    platform::FileStore files_;
    SaveFolder saveFolder_;
    platform::PersistingStore store_;
    WebNetwork network_;
    WebBrowser browser_;
    platform::NoAdClient ads_;
    WebDevice device_;
    sdl::FileAssets assets_;
    platform::Services services_;
    game::Session session_;
    desktop::FaultNotes faults_;
    CanvasPicture picture_;
    std::vector<Touch> touches_;
    std::optional<double> lastMs_;  // the page's clock at the last look
    double playedMs_ = 0;           // the game's clock
    bool clockHeld_ = false;
    bool firstShown_ = false;
    double drawMs_ = 0;
    int draws_ = 0;
};

}  // namespace web
