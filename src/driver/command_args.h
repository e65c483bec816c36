#pragma once
// The arguments of the commands a recording is made of, read the one way
// both the script runner and the recording reader read them.

#include <cstdint>

#include "driver/script_args.h"
#include "platform/services.h"
#include "runtime/geometry.h"

namespace driver {

// `wait MS`: milliseconds, from 0 to an hour.
double readWaitMs(ScriptArgs& args);
// `X Y` of a stage point within the pointer's reach.
rt::Point readStagePoint(ScriptArgs& args);
// `back`, `menu`, `search` or `other`.
platform::Key readKey(ScriptArgs& args);
// `seed N`: a whole number, at least 0.
std::uint64_t readSeed(ScriptArgs& args);

}  // namespace driver
