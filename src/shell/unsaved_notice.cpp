/*
 * Shows the root's notice clip with a reason and hides it again by timer.
 */
#include "shell/unsaved_notice.h"

#include "shell/game_root.h"

namespace game {

void showUnsavedNotice(GameRoot& game, const std::string& why) {
    rt::Clip* notice = game.child("saveNotice");
    if (!notice) return;
    if (rt::Clip* message = notice->child("message_txt")) message->text = why;
    notice->mouseEnabled = notice->mouseChildren = false;
    notice->visible = true;
    game.after(kUnsavedNoticeMs, [&game] {
        // Looked up afresh, as the clip found earlier may be gone by then.
        if (rt::Clip* shown = game.child("saveNotice")) shown->visible = false;
    });
}

}  // namespace game
