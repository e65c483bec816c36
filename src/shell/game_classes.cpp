#include "shell/session.h"

namespace game {

void registerGameClasses(rt::ClassRegistry&, platform::Services&) {}

}  // namespace game
