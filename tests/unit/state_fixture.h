#pragma once
// A game on a bare stage (the root's ten frames and whatever a test adds),
// backed by a file store in a fresh folder and a sound log.
// `relaunch` starts the program again on the same folder, as after closing it.

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/common/file_record.h"
#include "platform/common/file_store.h"
#include "platform/headless/logging_sound.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"
#include "game/game.h"
#include "game/root_view.h"
#include "shell/game_context.h"
#include "shell/class_binding.h"

namespace testing_state {

class BareGame {
public:
    // `extend` adds art and clip classes; the root symbol is passed in
    // so that it may place children on its frames.
    using Extension = std::function<void(rt::ArtLibrary&, rt::Symbol& root, rt::ClassRegistry&)>;

    explicit BareGame(const Extension& extend = {}) {
        std::string pattern = (std::filesystem::temp_directory_path() / "sixrooms_state_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        rt::Symbol root;
        root.name = "Ads";
        root.frameCount = 10;
        root.labels = {{"playpage", 2}, {"instrcutionpage", 3}, {"main", 4}, {"f1", 5}, {"f2", 6},
                       {"f3", 7},       {"f4", 8},              {"f5", 9},   {"finalpages", 10}};
        game::registerRootView(classes_);
        game::registerShellClasses(classes_, services_);
        if (extend) extend(art_, root, classes_);
        art_.add(std::move(root));
        services_.sound = &sound_;
        relaunch();
    }
    ~BareGame() {
        stage_.reset();
        game_.reset();
        std::filesystem::remove_all(folder_);
    }

    void relaunch() {
        stage_.reset();
        game_.reset();
        store_.reset();  // the program before lets go of the store first
        store_ = std::make_unique<platform::FileStore>(folder_);
        services_.store = store_.get();
        stage_ = std::make_unique<rt::Stage>(art_, classes_);
        game_ = std::make_unique<game::Game>(*stage_, services_);
        stage_->start("Ads");
    }

    game::Game& ads() { return *game_; }
    rt::Clip& root() { return stage_->root(); }
    rt::Stage& stage() { return *stage_; }
    platform::LoggingSound& sound() { return sound_; }
    // What a fresh look at the folder finds in storage.
    platform::Value stored() const { return platform::FileRecord::peek(folder_, "tarnix"); }
    std::size_t storedSize() const {
        std::error_code missing;
        const auto size = std::filesystem::file_size(platform::FileRecord::fileOf(folder_, "tarnix"), missing);
        return missing ? 0 : static_cast<std::size_t>(size);
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    rt::ArtLibrary art_;
    rt::ClassRegistry classes_;
    platform::Services services_;
    platform::LoggingSound sound_;
    std::unique_ptr<platform::FileStore> store_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<rt::Stage> stage_;
};

// A game in progress in which no two fields of a kind hold the same value
// and none holds its start value where that can be avoided.
inline void playSomeGame(game::Game& ads) {
    int i = 0;
#define SIXROOMS_SET_FLAG(n) ads.vars.n = (i++ % 3) != 1;
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_SET_FLAG)
#undef SIXROOMS_SET_FLAG
    game::MyVar& v = ads.vars;
    v.lastFrame = 7, v.TopCount = 3, v.HitClip = true, v.menu_clicked = true, v.gamedeactive = true;
    v.cframe = 2, v.bgf = 2, v.DragClip = true, v.panelFrame = 2.5, v.pframe = "f3", v.opens = true;
    v.ClueCount = 4, v.IconCount3 = 5, v.IconCount4 = 6, v.IconCount5 = 7;
    v.IconCount = 1, v.IconCount1 = 3, v.IconCount2 = 2;
    v.monopen = true, v.Hint_clicked = true, v.onLoaderStart = true;
    game::GameFields& f = ads.fields;
    f.array = {35, 12, 4};
    f.timeCnt = 321.5, f.timerunss = 75, f.min = "01", f.sec = "15", f.score = 525, f.ans = 12;
    f.clueArr = {"", "clue"};
    f.backArray = {platform::Value(1), platform::Value("two")};
    f.puzzlearry = {platform::Value(true)};
    f.arr = {platform::Value("left behind")};
    f.dummyarry = {platform::Value(9), platform::Value(8)};
    f.ksk = 11, f.objectTaken = 12, f.gesec = 13, f.sub = 14, f.mm = 15;
    f.hintSteps = {1, 3, 2};
    f.once = true;
}

}  // namespace testing_state
