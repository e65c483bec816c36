#pragma once
// The saved games' folder as the browser keeps it: the file store writes to
// a folder in memory that the page loaded from the browser's database before
// the game started, and each write is carried back there (IDBFS).

#include <string>

#include "platform/web/persisting_store.h"

namespace web {

inline constexpr const char* kSaveFolder = "/save";

class SaveFolder final : public platform::Persistence {
public:
    void persist() override;
    bool persisting() const override { return carrying_; }
    std::string failure() const override { return failure_; }

    // The page's answer to the last carrying: empty when it worked.
    void carried(const std::string& error);

private:
    bool carrying_ = false;  // a carrying is under way
    bool again_ = false;     // something was written since it began
    std::string failure_;
};

}  // namespace web
