#pragma once
// How `expect` compares: numbers by value (1 == 1.0), a text with a number
// through the number's decimal form ("28" == 28), lists element by element.
// The orderings apply to numbers only.

#include <optional>
#include <string>

#include "driver/value.h"

namespace driver {

enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

std::optional<CompareOp> compareOpFrom(const std::string& word);
std::string compareOpText(CompareOp op);
bool isOrdering(CompareOp op);

bool sameValue(const Value& a, const Value& b);

// True if `actual OP expected` holds. An ordering with a non-number actual
// does not hold; the caller checks that `expected` is a number.
bool holds(const Value& actual, CompareOp op, const Value& expected);

}  // namespace driver
