/*
 * Reads and writes the root's fields by name, through tests generated from the field list.
 */
#include "state/game_fields.h"

#include "state/value_convert.h"

namespace game {

std::optional<platform::Value> GameFields::get(std::string_view name) const {
// #n turns the field's name into text: for score this becomes if (name == "score") return
// toValue(score).
#define SIXROOMS_GET_ROOT_FIELD(type, n, start) \
    if (name == #n) return toValue(n);
    SIXROOMS_ROOT_FIELDS(SIXROOMS_GET_ROOT_FIELD)
#undef SIXROOMS_GET_ROOT_FIELD
    return std::nullopt;
}

bool GameFields::set(std::string_view name, const platform::Value& value) {
#define SIXROOMS_SET_ROOT_FIELD(type, n, start) \
    if (name == #n) return fromValue(value, n);
    SIXROOMS_ROOT_FIELDS(SIXROOMS_SET_ROOT_FIELD)
#undef SIXROOMS_SET_ROOT_FIELD
    return false;
}

}  // namespace game
