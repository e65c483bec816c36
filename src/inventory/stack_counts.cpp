/*
 * Reaches a count in MyVar through the catalogue's member pointer, so no function here branches on
 * particular ids.
 */
#include "inventory/stack_counts.h"

#include <cmath>

#include "inventory/catalogue.h"

namespace game {

double* stackCount(MyVar& vars, int id) {
    const ItemEntry* entry = catalogueEntry(id);
    if (!entry || !entry->count) return nullptr;
    return &(vars.*(entry->count));
}

bool addUnit(MyVar& vars, int id) {
    double* count = stackCount(vars, id);
    if (!count) return false;
    *count += 1;
    return true;
}

// Rounds to the nearest integer, halves away from zero: 2.5 shows as 3.
std::string countText(double count) { return std::to_string(std::llround(count)); }

}  // namespace game
