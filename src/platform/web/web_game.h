#pragma once
// The game in a browser tab: one step per browser frame. Each frame the game
// catches up with its clock and shows what changed; touches and device
// events reach it as they come. The clock stands still while the game waits (page
// hidden, phone in portrait, the program ended) and while a save is carried
// to the browser's database, so no step runs before the last save lasts.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/common/file_store.h"
#include "platform/sdl/fault_notes.h"
#include "platform/sdl/file_assets.h"
#include "platform/sdl/sdl_sound.h"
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
    WebGame(const rt::ArtLibrary& art, desktop::FontFiles fonts);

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
    void resize(int width, int height) { picture_.resize(width, height); }
    void carried(const std::string& error) { saveFolder_.carried(error); }

    game::Session& session() { return session_; }
    double playedMs() const { return playedMs_; }
    // The mean time a frame took to draw, in ms, since the last call.
    double meanDrawMs();

private:
    struct Touch {
        TouchPhase phase;
        rt::Point at;
    };
    // The clock runs on to `nowMs` when the game plays, else it stands.
    void follow(double nowMs);
    bool running() const { return device_.playing() && !store_.settling(); }
    // Runs a device event now: the game catches up with the clock first.
    void deliverNow(const std::function<void()>& event);
    void deliverTouches();

    platform::SdlSound sound_;
    platform::FileStore files_;
    SaveFolder saveFolder_;
    platform::PersistingStore store_;
    WebNetwork network_;
    WebBrowser browser_;
    platform::NoAdClient ads_;
    WebDevice device_;
    desktop::FileAssets assets_;
    platform::Services services_;
    game::Session session_;
    desktop::FaultNotes faults_;
    CanvasPicture picture_;
    std::vector<Touch> touches_;
    std::optional<double> lastMs_;  // the page's clock at the last look
    double playedMs_ = 0;           // the game's clock
    bool firstShown_ = false;
    double drawMs_ = 0;
    int draws_ = 0;
};

}  // namespace web
