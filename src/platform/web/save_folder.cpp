/*
 * Folds overlapping save requests together: however many arrive during one carrying, a single
 * further carrying follows it, even after a failure.
 */
#include "platform/web/save_folder.h"

#include "platform/web/page.h"

namespace web {

void SaveFolder::persist() {
    if (carrying_) {
        again_ = true;
        return;
    }
    carrying_ = true;
    persistSaveFolder();
}

void SaveFolder::carried(const std::string& error) {
    failure_ = error;
    carrying_ = false;
    if (!again_) return;
    again_ = false;
    persist();
}

}  // namespace web
