/*
 * Fills and shows the notice clip, then hides it through a timer on the root.
 */
#include "shell/unsaved_notice.h"

namespace game {

void showUnsavedNotice(const Screen& screen, const std::string& why) {
    rt::Clip* notice = screen.child("saveNotice");
    if (!notice) return;
    if (rt::Clip* message = notice->child("message_txt")) message->text = why;
    notice->mouseEnabled = notice->mouseChildren = false;
    notice->visible = true;
    rt::Clip& root = screen.root();
    // The clip is looked up again when the delay ends, so no pointer to it is held meanwhile.
    root.after(kUnsavedNoticeMs, [&root] {
        if (rt::Clip* shown = root.child("saveNotice")) shown->visible = false;
    });
}

}  // namespace game
