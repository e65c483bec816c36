#pragma once
// Binds clip classes to art symbols by linkage name.

#include <functional>
#include <string>
#include <unordered_map>

#include "runtime/clip.h"

namespace rt {

class ClassRegistry {
public:
    using Factory = std::function<ClipPtr(const ClipInit&)>;

    // Symbol `linkageName` is built as a T from its ClipInit and `args`,
    // which are copied into the binding: pass a member table by std::cref.
    template <class T, class... Args>
    void bind(const std::string& linkageName, Args... args) {
        bind(linkageName, [args...](const ClipInit& init) { return std::make_shared<T>(init, args...); });
    }
    void bind(const std::string& linkageName, Factory factory);
    const Factory* find(const std::string& linkageName) const;
    std::size_t size() const { return factories_.size(); }
    const std::unordered_map<std::string, Factory>& all() const { return factories_; }

private:
    std::unordered_map<std::string, Factory> factories_;
};

}  // namespace rt
