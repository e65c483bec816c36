#pragma once
// Finds a clip from a path: instance names separated by `/` from the game
// root, `.` for the root itself (or staying put), `..` for the parent, and
// `@Name` for the first clip of the subtree reached so far, parent before
// children, whose linkage name is Name.

#include <string>

#include "runtime/clip.h"

namespace driver {

struct ClipLookup {
    rt::Clip* clip = nullptr;
    std::string problem;  // why nothing was found, when clip is null
};

// Throws ScriptError for a path that is not well formed (empty segments).
ClipLookup findClip(rt::Clip& root, const std::string& path);

// Like findClip, but a path naming nothing is a ScriptError too.
rt::Clip& requireClip(rt::Clip& root, const std::string& path);

}  // namespace driver
