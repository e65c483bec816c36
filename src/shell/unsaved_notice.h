#pragma once
// The short notice `saveNotice` that tells the player the game cannot be
// saved, and why (the file and the reason, in its text `message_txt`). It
// lets taps through to the game beneath and goes after a few seconds.

#include <string>

#include "shell/screen.h"

namespace game {

inline constexpr double kUnsavedNoticeMs = 6000;

void showUnsavedNotice(const Screen& screen, const std::string& why);

}  // namespace game
