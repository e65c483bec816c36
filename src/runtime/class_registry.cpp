/*
 * Keeps one factory per linkage name: binding a name again throws and leaves the first factory in
 * place, and looking up an unbound name gives null.
 */
#include "runtime/class_registry.h"

#include <stdexcept>

namespace rt {

void ClassRegistry::bind(const std::string& linkageName, Factory factory) {
    if (!factories_.emplace(linkageName, std::move(factory)).second)
        throw std::logic_error("clip class bound twice: " + linkageName);
}

const ClassRegistry::Factory* ClassRegistry::find(const std::string& linkageName) const {
    auto it = factories_.find(linkageName);
    return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace rt
