#pragma once
// A fault in a script line (unknown command, bad path, bad value): the
// driver reports it with the line number and stops the script.

#include <stdexcept>
#include <string>

namespace driver {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace driver
