#pragma once
// The game's icon, drawn in code: a door standing ajar in a little house.
// The window shows it, and the build writes it as the installed icon.

#include <memory>
#include <string>

#include "render/software_canvas.h"

namespace render {

// The icon `size` pixels square on a transparent ground. Throws
// std::runtime_error when SDL cannot draw it.
std::unique_ptr<SoftwareCanvas> drawIcon(int size);

}  // namespace render
