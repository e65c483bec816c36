#pragma once
// The game's own messages (a damaged saved game, a broken art file) would
// flood the fuzzer's output; they go nowhere while it runs. Sanitizer
// reports do not pass through std::cerr and still show.

#include <iostream>

namespace fuzz {

inline void silenceMessages() { std::cerr.rdbuf(nullptr); }

}  // namespace fuzz
