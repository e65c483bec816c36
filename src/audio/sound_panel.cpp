// The sound panel `mute_bg` (Symbol199copy_533): the music toggle `bg_snd`,
// the effects toggle `e_snd` (frame 1 on, frame 2 off) and the close button
// `cls`.

#include "audio/audio.h"
#include "kit/game_clip.h"
#include "shell/class_binding.h"

namespace game {
namespace {

// Turns clicks on the panel's parts into changes of the mute fields and calls to Audio. It keeps
// no state of its own: the choices live in the game fields and the movement of the panel in Audio.
class SoundPanel : public GameClip {
public:
    explicit SoundPanel(const rt::ClipInit& init);

private:
    using Handler = void (SoundPanel::*)();

    void armClick(const char* part, const char* handlerName, Handler handler);
    void show(const char* part, int frame);
    void toggleMusic();
    void toggleEffects();
    void closePanel();
};

constexpr int kOn = 1;
constexpr int kOff = 2;
constexpr int kClosedOnce = 2;

int lookOf(bool muted) { return muted ? kOff : kOn; }

SoundPanel::SoundPanel(const rt::ClipInit& init) : GameClip(init) {
    onFrame(1, [this] {
        stop();
        armClick("bg_snd", "bg_fun", &SoundPanel::toggleMusic);
        armClick("e_snd", "e_fun", &SoundPanel::toggleEffects);
        armClick("cls", "cls_fun", &SoundPanel::closePanel);
        // The looks come from the fields, so the panel agrees with choices made before it was
        // built.
        const GameFields& f = game().fields();
        show("bg_snd", lookOf(f.bg_mut));
        show("e_snd", lookOf(f.ef_mut));
    });
}

// Arms one part with a member function of this panel; a part the art lacks is skipped.
void SoundPanel::armClick(const char* part, const char* handlerName, Handler handler) {
    if (rt::Clip* button = child(part))
        button->arm(rt::PointerEvent::Click, handlerName, [this, handler](const rt::PointerInfo&) { (this->*handler)(); });
}

void SoundPanel::show(const char* part, int frame) {
    if (rt::Clip* c = child(part)) c->gotoAndStop(frame);
}

void SoundPanel::toggleMusic() {
    GameFields& f = game().fields();
    if (f.bg_mut) {
        // Cleared before the music starts, so field and sound agree. There is no show() on this
        // path because switchMusicOn puts the toggle on frame 1 itself.
        f.bg_mut = false;
        game().audio().switchMusicOn();
        return;
    }
    f.bg_mut = true;
    // Also cuts off effects that are sounding now, though ef_mut stays as it was and later effects
    // still play.
    game().audio().stopAll();
    show("bg_snd", kOff);
}

void SoundPanel::toggleEffects() {
    GameFields& f = game().fields();
    // Only later effects are concerned, since playSound reads the field when it is called; one
    // already sounding plays on.
    f.ef_mut = !f.ef_mut;
    show("e_snd", lookOf(f.ef_mut));
}

void SoundPanel::closePanel() {
    show("cls", kClosedOnce);
    game().audio().closePanel();
}

}  // namespace

void registerAudioClasses(rt::ClassRegistry& classes) { classes.bind<SoundPanel>("Symbol199copy_533"); }

}  // namespace game
