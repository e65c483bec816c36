#include "ads/connectivity_check.h"
#include "shell/class_binding.h"
#include "shell/exit_relay.h"
#include "shell/quit_button.h"

namespace game {

// The advert subsystem's clips: the connectivity check, and the exit relay
// and quit button that the exit advert leads to.
void registerAdvertClasses(rt::ClassRegistry& classes) {
    classes.bind<Symbol6copy11_549>("Symbol6copy11_549");
    classes.bind<Symbol14copy12_21>("Symbol14copy12_21");
    classes.bind<Symbol1copy41_11>("Symbol1copy41_11");
}

}  // namespace game
