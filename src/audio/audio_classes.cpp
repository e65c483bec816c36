/*
 * Binds the sound panel's class to its symbol name.
 */
#include "audio/sound_panel.h"
#include "shell/class_binding.h"

namespace game {

void registerAudioClasses(rt::ClassRegistry& classes) { classes.bind<SoundPanel>("Symbol199copy_533"); }

}  // namespace game
