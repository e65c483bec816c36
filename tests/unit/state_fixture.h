#pragma once
// A game root on a bare stage (no art but the root's ten frames), backed by a
// file store in a fresh folder. `relaunch` starts the program again on the
// same folder, as after closing it.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/common/file_store.h"
#include "runtime/class_registry.h"
#include "runtime/stage.h"
#include "shell/ads.h"
#include "shell/class_binding.h"

namespace testing_state {

class GameRoot {
public:
    GameRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sixrooms_state_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        rt::Symbol root;
        root.name = "Ads";
        root.frameCount = 10;
        root.labels = {{"playpage", 2}, {"instrcutionpage", 3}, {"main", 4}, {"f1", 5}, {"f2", 6},
                       {"f3", 7},       {"f4", 8},              {"f5", 9},   {"finalpages", 10}};
        art_.add(std::move(root));
        game::registerShellClasses(classes_, services_);
        relaunch();
    }
    ~GameRoot() {
        stage_.reset();
        std::filesystem::remove_all(folder_);
    }

    void relaunch() {
        stage_.reset();
        store_ = std::make_unique<platform::FileStore>(folder_);
        services_.store = store_.get();
        stage_ = std::make_unique<rt::Stage>(art_, classes_);
        stage_->start("Ads");
    }

    game::Ads& ads() { return static_cast<game::Ads&>(stage_->root()); }
    // What a fresh look at the folder finds in storage.
    platform::Value stored() const { return platform::FileStore(folder_).open("tarnix").all(); }
    std::size_t storedSize() const { return platform::FileStore(folder_).open("tarnix").storedSize(); }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    rt::ArtLibrary art_;
    rt::ClassRegistry classes_;
    platform::Services services_;
    std::unique_ptr<platform::FileStore> store_;
    std::unique_ptr<rt::Stage> stage_;
};

}  // namespace testing_state
