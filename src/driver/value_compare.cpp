/*
 * Parses comparison words and evaluates them on two values. holds sends equality to sameValue,
 * which recurses through lists, and orderings to ordered once both sides are numbers. One word
 * table serves parsing and printing, so the two stay in step.
 */
#include "driver/value_compare.h"

#include <array>
#include <utility>

namespace driver {

namespace {

const std::array<std::pair<const char*, CompareOp>, 6> kOps{{
    {"==", CompareOp::Equal},
    {"!=", CompareOp::NotEqual},
    {"<", CompareOp::Less},
    {"<=", CompareOp::LessOrEqual},
    {">", CompareOp::Greater},
    {">=", CompareOp::GreaterOrEqual},
}};

// Long double holds every 64-bit integer and every double exactly, so
// integers and decimals compare by value without rounding.
long double numberOf(const Value& v) {
    // Unsigned goes first because unsigned values also answer is_number_integer; 2^63 read as
    // int64_t would turn negative.
    if (v.is_number_unsigned()) return static_cast<long double>(v.get<std::uint64_t>());
    if (v.is_number_integer()) return static_cast<long double>(v.get<std::int64_t>());
    return static_cast<long double>(v.get<double>());
}

bool sameList(const Value& a, const Value& b) {
    if (a.size() != b.size()) return false;
    // Order matters and sameValue applies to each pair, so [1, "28"] equals [1.0, 28], nested
    // lists included; two empty lists are equal.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!sameValue(a[i], b[i])) return false;
    return true;
}

bool ordered(long double a, CompareOp op, long double b) {
    switch (op) {
        case CompareOp::Less: return a < b;
        case CompareOp::LessOrEqual: return a <= b;
        case CompareOp::Greater: return a > b;
        case CompareOp::GreaterOrEqual: return a >= b;
        default: return false;
    }
}

}  // namespace

std::optional<CompareOp> compareOpFrom(const std::string& word) {
    for (const auto& [text, op] : kOps)
        if (word == text) return op;
    return std::nullopt;
}

std::string compareOpText(CompareOp op) {
    for (const auto& [text, known] : kOps)
        if (known == op) return text;
    return "?";
}

bool isOrdering(CompareOp op) { return op != CompareOp::Equal && op != CompareOp::NotEqual; }

bool sameValue(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) return numberOf(a) == numberOf(b);
    if (a.is_string() && b.is_number()) return a.get<std::string>() == decimalForm(b);
    if (a.is_number() && b.is_string()) return decimalForm(a) == b.get<std::string>();
    if (a.is_array() && b.is_array()) return sameList(a, b);
    // The remaining pairs use Value's own equality, so the text-number rule does not reach inside
    // objects.
    return a == b;
}

bool holds(const Value& actual, CompareOp op, const Value& expected) {
    if (op == CompareOp::Equal) return sameValue(actual, expected);
    if (op == CompareOp::NotEqual) return !sameValue(actual, expected);
    // Text is not converted here: "28" == 28 holds, yet "28" >= 28 does not.
    if (!actual.is_number() || !expected.is_number()) return false;
    return ordered(numberOf(actual), op, numberOf(expected));
}

}  // namespace driver
