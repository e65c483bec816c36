#pragma once
// How deep JSON text nests, found without parsing it. Readers of JSON written
// outside the program (saved games, art files) refuse text that nests deeper
// than a small limit before building values: no file of ours comes near it,
// and values nested thousands deep exhaust the stack when copied or written.

#include <string_view>

namespace rt {

// Arrays and objects inside one another, the outermost counting 1.
constexpr int kMaxJsonNesting = 64;

// True when the text opens more than `limit` arrays or objects inside one
// another. Brackets inside strings and // or /* */ comments do not count; the
// text need not be valid JSON.
bool nestsDeeperThan(std::string_view text, int limit);

}  // namespace rt
