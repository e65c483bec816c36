#pragma once
// Whether a clip can be seen: it and every ancestor visible, and on the display.

#include <string>

#include "runtime/clip.h"

namespace driver {

bool isShown(const rt::Clip& clip);

// Why the clip is not shown ("" when it is), naming the clip at fault.
std::string whyNotShown(const rt::Clip& clip);

}  // namespace driver
