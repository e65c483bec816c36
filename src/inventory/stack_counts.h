#pragma once
// Stack counts of the three stackable items (4, 5 and 12) and the text
// that shows a count under the item.

#include <string>

#include "state/my_var.h"

namespace game {

// The count of item `id`, or null when the item does not stack.
double* stackCount(MyVar& vars, int id);

// One more unit of a stackable item; any other id changes nothing.
// Returns whether a count changed.
bool addUnit(MyVar& vars, int id);

// A count as a decimal integer.
std::string countText(double count);

}  // namespace game
