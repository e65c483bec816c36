#pragma once
// A fault in a script line (unknown command, bad path, bad value): the
// driver reports it with the line number and stops the script. The message
// may quote any bytes of the line; they are kept printable.

#include <stdexcept>
#include <string>

#include "runtime/printable_text.h"

namespace driver {

class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message) : std::runtime_error(rt::printableText(message)) {}
};

}  // namespace driver
