// The binding of clip classes to the art, as a whole: every linkage name the
// game binds is drawn, and every drawn symbol that carries a linkage name of
// the house's own art (a name ending in _<number>) has its class. The two
// short lists below name what is still waiting; a puzzle that lands takes
// its names off them.

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/services.h"
#include "runtime/class_registry.h"
#include "game/make_game.h"
#include "shell/class_binding.h"
#include "world_fixture.h"

namespace {

using Names = std::set<std::string>;

// Bound in code, not drawn yet.
const Names kBoundWaitingForArt = {};

// Drawn, with behaviour expected, not bound yet.
const Names kDrawnWaitingForClass = {};

// "Symbol83_739", "assdfrsdf_240": a name, an underscore, a number.
bool hasLinkageShape(const std::string& name) {
    const std::size_t underscore = name.rfind('_');
    if (underscore == std::string::npos || underscore == 0 || underscore + 1 == name.size()) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(underscore) + 1, name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

rt::ClassRegistry allClasses() {
    static platform::Services services;
    rt::ClassRegistry classes;
    game::registerGameClasses(classes, services);
    return classes;
}

TEST(Registry, EveryBoundNameIsDrawn) {
    const rt::ClassRegistry classes = allClasses();
    Names missing;
    for (const auto& [linkage, factory] : classes.all())
        if (!testing_world::gameArt().find(linkage)) missing.insert(linkage);
    EXPECT_EQ(missing, kBoundWaitingForArt);
}

TEST(Registry, EveryDrawnLinkageHasItsClass) {
    const rt::ClassRegistry classes = allClasses();
    Names unbound;
    for (const auto& [name, symbol] : testing_world::gameArt().all())
        if (hasLinkageShape(name) && !classes.find(name)) unbound.insert(name);
    EXPECT_EQ(unbound, kDrawnWaitingForClass);
}

}  // namespace
