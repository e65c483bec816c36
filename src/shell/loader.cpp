// The loader on frame 1: waits a second, plays its loading animation and
// hands over to the menu at its last frame.

#include "ads/adverts.h"
#include "kit/game_clip.h"
#include "runtime/class_registry.h"
#include "shell/game_context.h"

namespace game {
namespace {

constexpr double kStartDelayMs = 1000;
constexpr int kAdvertMarkFrame = 134;
constexpr int kLastFrame = 176;

class Loader final : public GameClip {
public:
    explicit Loader(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] { waitToStart(); });
        onFrame(kAdvertMarkFrame, [this] { markAdvertDue(); });
        onFrame(kLastFrame, [this] { handOver(); });
    }

private:
    void waitToStart() {
        stop();
        game().adverts().preloadInterstitialAd();
        if (!flags().onLoaderStart) after(kStartDelayMs, [this] { gotoAndPlay(2); });
    }

    void markAdvertDue() {
        GameFields& f = game().fields();
        if (!f.timedeactive) f.LoaderAdShow = true;
    }

    void handOver() {
        stop();
        stage().root().gotoAndStop(2);
    }
};

}  // namespace

void registerLoader(rt::ClassRegistry& classes) { classes.bind<Loader>("Symbol6copy21_1"); }

}  // namespace game
