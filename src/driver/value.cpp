/*
 * Writes values as script text and turns floats into short decimals; lists are formatted by
 * recursion, so a number inside one looks the same as on its own.
 */
#include "driver/value.h"

#include "driver/decimal_text.h"

namespace driver {

namespace {

std::string shortest(double number) { return shortestDecimal(number).value_or("nan"); }

}  // namespace

std::string decimalForm(const Value& number) {
    // Integers do not pass through a double, which cannot hold every 64-bit value exactly.
    if (number.is_number_integer()) return number.dump();
    return shortest(number.get<double>());
}

std::string formatValue(const Value& value) {
    if (value.is_number()) return decimalForm(value);
    if (value.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + formatValue(value[i]);
        return out + "]";
    }
    // Invalid UTF-8 is replaced, where a strict dump would throw.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

Value floatValue(float number) {
    const auto written = shortestDecimal(number);
    return written ? readDecimal(*written).value_or(number) : static_cast<double>(number);
}

}  // namespace driver
