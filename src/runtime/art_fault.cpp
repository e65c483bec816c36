/*
 * Builds a clip's path by climbing its parents, leaving out the root's own name, and throws faults
 * that carry that path.
 */
#include "runtime/art_fault.h"

#include "runtime/clip.h"

namespace rt {

std::string clipPath(const Clip& clip) {
    std::string path;
    for (const Clip* c = &clip; c->parent(); c = c->parent()) path = path.empty() ? c->name() : c->name() + "/" + path;
    return path.empty() ? "." : path;
}

void artFault(const Clip& clip, const std::string& what) {
    throw ArtFault(clip.linkageName() + " at " + clipPath(clip) + ": " + what);
}

}  // namespace rt
