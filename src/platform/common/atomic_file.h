#pragma once
// Replacing a file so that a crash leaves either the old or the new contents,
// never a mix.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

// Writes `contents` to `<target>.tmp`, forces it to the disk and renames it
// over `target`. Returns the error that stopped it, or an empty code.
std::error_code writeFileAtomically(const std::filesystem::path& target,
                                    std::string_view contents);

}  // namespace platform
