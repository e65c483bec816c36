#pragma once
// The game's icon, drawn in code: a door standing ajar in a little house.
// The window shows it, and the build writes it as the installed icon.

#include <memory>
#include <vector>

#include "render/software_canvas.h"
#include "runtime/art_model.h"

namespace render {

// The icon's shapes, laid out on a square grid of kIconGrid units: the one
// drawing behind the PNG icons and the scalable one.
constexpr float kIconGrid = 64;
std::vector<rt::Shape> iconShapes();

// The icon `size` pixels square on a transparent ground.
std::unique_ptr<SoftwareCanvas> drawIcon(int size);

}  // namespace render
