#pragma once
// Text from outside (a script line, a file name, a saved key) made safe to
// print in a message: control bytes, NUL and bytes that are not UTF-8 are
// written as \xNN, so a message is never cut short or garbled by what it
// quotes. Everything else, backslashes included, is left as it is.

#include <string>
#include <string_view>

namespace rt {

std::string printableText(std::string_view text);

}  // namespace rt
