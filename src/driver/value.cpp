#include "driver/value.h"

#include <charconv>

namespace driver {

namespace {

std::string shortest(double number) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc() ? std::string(buffer, end) : std::string("nan");
}

}  // namespace

std::string decimalForm(const Value& number) {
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
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

Value floatValue(float number) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    double widened = number;
    if (error == std::errc()) std::from_chars(buffer, end, widened);
    return widened;
}

}  // namespace driver
