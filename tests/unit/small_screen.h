#pragma once
// A root built in code with only the clips a subsystem looks for, and the
// game fields and flags beside it: one subsystem stands on it without the
// game's art and without the rest of the game.

#include <functional>
#include <memory>
#include <string>

#include "runtime/art_model.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"
#include "runtime_fixture.h"
#include "shell/screen.h"
#include "state/game_fields.h"
#include "state/my_var.h"

namespace testing_small {

// A symbol holding one text field on every frame.
inline rt::Symbol withTexts(const std::string& name, std::initializer_list<const char*> fields) {
    rt::Symbol s;
    s.name = name;
    for (const char* field : fields) {
        rt::TextFieldDef text;
        text.name = field;
        text.frames = {1, 1000};
        s.texts.push_back(text);
    }
    return s;
}

class SmallScreen {
public:
    // `build` adds the symbols and the root's children a test needs.
    using Build = std::function<void(rt::ArtLibrary&, rt::Symbol& root)>;

    explicit SmallScreen(const Build& build, int frames = 10) {
        rt::Symbol root;
        root.name = "Root";
        root.frameCount = frames;
        build(art_, root);
        art_.add(std::move(root));
        stage_ = std::make_unique<rt::Stage>(art_, classes_);
        stage_->start("Root");
        screen_ = std::make_unique<game::Screen>(*stage_);
    }

    const game::Screen& screen() const { return *screen_; }
    rt::Stage& stage() { return *stage_; }
    rt::Clip& root() { return stage_->root(); }
    rt::Clip& child(const std::string& name) { return *root().child(name); }
    void wait(double ms) { stage_->advanceBy(ms); }

    game::GameFields fields;
    game::MyVar vars;

private:
    rt::ArtLibrary art_;
    rt::ClassRegistry classes_;
    std::unique_ptr<rt::Stage> stage_;
    std::unique_ptr<game::Screen> screen_;
};

}  // namespace testing_small
