#pragma once
// A typed signal: one subsystem tells of something that happened, the
// listeners the game connected react in the order they were connected.

#include <functional>
#include <utility>
#include <vector>

namespace game {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void connect(Listener listener) { listeners_.push_back(std::move(listener)); }
    void emit(Args... args) const {
        for (const Listener& listener : listeners_) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace game
