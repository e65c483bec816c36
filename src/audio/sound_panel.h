#pragma once
// The sound panel `mute_bg` (Symbol199copy_533): the music toggle `bg_snd`,
// the effects toggle `e_snd` (frame 1 on, frame 2 off) and the close button
// `cls`.

#include "runtime/clip.h"

namespace game {

class SoundPanel : public rt::Clip {
public:
    explicit SoundPanel(const rt::ClipInit& init);

private:
    using Handler = void (SoundPanel::*)();

    void armClick(const char* part, const char* handlerName, Handler handler);
    void show(const char* part, int frame);
    void bg_fun();
    void e_fun();
    void cls_fun();
};

}  // namespace game
