// The second paper in the examine panel: a tap unfolds it, and the second
// sheet inside is taken out of it, the paper leaving the bar.

#include "kit/game_clip.h"
#include "puzzles/registry.h"

namespace game {
namespace {

using V = MyVar;

class SecondPaper final : public GameClip {
public:
    explicit SecondPaper(const rt::ClipInit& init) : GameClip(init) {
        onFrame(1, [this] {
            restoreOrArm({{&V::paper_clicked2, 2}}, [this] {
                clickOnce("w1", &V::paper_clicked2, [this] { gotoAndStop(2); });
            });
        });
        onFrame(2, [this] {
            stop();
            showSheet();
        });
    }

private:
    // The sheet replaces the paper in the bar.
    void showSheet() {
        rt::Clip& sheet = requireChild("sk");
        sheet.tabEnabled = false;
        if (flags().sheet_taken1) {
            sheet.visible = false;
            sheet.buttonMode = false;
            return;
        }
        sheet.arm(rt::PointerEvent::Press, "takeItem", [this, &sheet](const rt::PointerInfo&) {
            flags().sheet_taken1 = true;
            sheet.visible = false;
            game().spend(Item::SecondPaper);
            sheet.disarm(rt::PointerEvent::Press, "takeItem");
            game().pickUp(Item::SecondSheet);
        });
    }
};

}  // namespace

void registerSecondPaper(rt::ClassRegistry& puzzles) { puzzles.bind<SecondPaper>("Symbol331_262"); }

}  // namespace game
