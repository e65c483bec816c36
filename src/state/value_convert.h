/*
 * Overloads in two directions carry bool, 32-bit integer, double, string, raw Value and vectors of
 * these between C++ and Value. Each fromValue checks what the value holds, writes `out` only on
 * success and returns whether it did. The vector templates call the overload for their element
 * type, so lists of lists convert recursively.
 */
#pragma once
// Converting game fields to and from stored values. A value of the wrong type
// converts to nothing and leaves the field as it was.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/services.h"

namespace game {

using platform::Value;

inline Value toValue(bool v) { return v; }
inline Value toValue(std::int32_t v) { return v; }
inline Value toValue(double v) { return v; }
inline Value toValue(const std::string& v) { return v; }
inline Value toValue(const Value& v) { return v; }
template <class T>
Value toValue(const std::vector<T>& list) {
    Value out = Value::array();
    for (const auto& v : list) out.push_back(toValue(v));
    return out;
}

inline bool fromValue(const Value& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

// Whole numbers pass even when stored as floating point: 3.0 gives 3, while 2.5 and 2147483648 are
// refused. The range test must come before the cast, since casting an out-of-range double is
// undefined behaviour.
inline bool fromValue(const Value& v, std::int32_t& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (std::floor(d) != d || d < std::numeric_limits<std::int32_t>::min() ||
        d > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(d);
    return true;
}

inline bool fromValue(const Value& v, double& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

inline bool fromValue(const Value& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

inline bool fromValue(const Value& v, Value& out) {
    out = v;
    return true;
}

template <class T>
bool fromValue(const Value& v, std::vector<T>& out) {
    if (!v.is_array()) return false;
    // Elements gather in a local list, so [1, 2, "x"] read as integers fails on the third and
    // leaves `out` whole. An empty array succeeds and empties `out`.
    std::vector<T> items;
    for (const auto& item : v) {
        T converted{};
        if (!fromValue(item, converted)) return false;
        items.push_back(std::move(converted));
    }
    out = std::move(items);
    return true;
}

}  // namespace game
