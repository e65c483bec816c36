#pragma once
// What the headless driver may read and set in a running game.

#include <optional>
#include <string>

#include "platform/services.h"

namespace game {

class Inspectable {
public:
    virtual ~Inspectable() = default;
    // A field of the game state store (progress flags, stack counts, TopCount...).
    virtual std::optional<platform::Value> flag(const std::string& name) const = 0;
    virtual bool setFlag(const std::string& name, const platform::Value& value) = 0;
    // A game field (array, score, timerunss, min, sec, once...).
    virtual std::optional<platform::Value> field(const std::string& name) const = 0;
    virtual bool setField(const std::string& name, const platform::Value& value) = 0;
    // The game's own pick-up operation for an item id, as a pick-up spot calls it.
    virtual bool give(int itemId) = 0;
};

}  // namespace game
