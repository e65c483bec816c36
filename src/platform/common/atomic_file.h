#pragma once
// Replacing a file so that a crash leaves either the old or the new contents,
// never a mix.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

// Writes `contents` to a new temporary file beside `target` (named
// `<target>.tmp-XXXXXX`, unique, so nothing left over from earlier can stand
// in its way), forces it to the disk and renames it over `target`. Returns
// the error that stopped it, or an empty code.
std::error_code writeFileAtomically(const std::filesystem::path& target,
                                    std::string_view contents);

// Writes `contents` to `target` for good: a regular file (or none yet) is
// replaced atomically as above; anything else that can be written (a
// device, a FIFO) is written straight, every byte checked. Returns the error
// that stopped it, or an empty code.
std::error_code writeFileReplacing(const std::filesystem::path& target, std::string_view contents);

// True for a temporary file of a write to `target` that was cut short.
bool isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& target);

}  // namespace platform
