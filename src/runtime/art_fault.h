#pragma once
// A clip class expected something of its art that is not there: a child it
// needs, a frame label. The message names the clip by its symbol and its
// path from the root. Under the tests and the driver it ends the run; the
// window writes it down once and plays on.

#include <stdexcept>
#include <string>

namespace rt {

class Clip;

class ArtFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Instance names from the root down to `clip` ("holder/dor/m2"); "." for the root.
std::string clipPath(const Clip& clip);

// Throws the ArtFault "<symbol> at <path>: <what>".
[[noreturn]] void artFault(const Clip& clip, const std::string& what);

}  // namespace rt
