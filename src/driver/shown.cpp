/*
 * Explains in words why a clip cannot be seen and takes an empty explanation to mean that it is
 * shown, so the two answers cannot disagree.
 */
#include "driver/shown.h"

namespace driver {

namespace {

std::string describe(const rt::Clip& c) {
    const std::string name = c.parent() ? (c.name().empty() ? "an unnamed clip" : c.name()) : "the root";
    return c.linkageName().empty() ? name : name + " (" + c.linkageName() + ")";
}

}  // namespace

bool isShown(const rt::Clip& clip) { return whyNotShown(clip).empty(); }

std::string whyNotShown(const rt::Clip& clip) {
    if (!clip.onDisplay()) return "it is not on the display";
    // Walks from the clip up to the root, so the nearest hidden one is named.
    for (const rt::Clip* c = &clip; c; c = c->parent())
        if (!c->visible) return c == &clip ? "it is hidden" : "its ancestor " + describe(*c) + " is hidden";
    return "";
}

}  // namespace driver
