#include "inventory/catalogue.h"
#include "inventory/inventory.h"

namespace game {
namespace {

constexpr int kClosedFrame = 1;
constexpr int kFirstOpenFrame = 2;
constexpr int kLastOpenFrame = 5;

}  // namespace

// A closed panel opens on the item's frame; while it shows another item's
// frame it stays as it is.
void Inventory::examine(int id, rt::Clip& tapped) {
    const int frame = panelFrameOf(id);
    rt::Clip* panel = screen_.child("panel");
    if (frame == 0 || !panel) return;
    const int shown = panel->currentFrame();
    const bool showsOther = shown >= kFirstOpenFrame && shown <= kLastOpenFrame && shown != frame;
    if (!showsOther) {
        panel->x = 0;
        panel->y = 0;
        panel->gotoAndStop(frame);
    }
    tapped.visible = true;
}

void Inventory::closeExamine() {
    deselect();
    if (rt::Clip* panel = screen_.child("panel")) {
        const rt::Point rest = artPlace(*panel);
        panel->x = rest.x;
        panel->y = rest.y;
        panel->gotoAndStop(kClosedFrame);
    }
}

}  // namespace game
