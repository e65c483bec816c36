/*
 * Finds a progress field by its name, for reading or writing, through tests generated from the
 * three field lists.
 */
#include "state/my_var.h"

#include "state/value_convert.h"

namespace game {

std::optional<platform::Value> MyVar::get(std::string_view name) const {
// The flag list passes a name alone, the field lists a type and start value too, hence two macros
// with the same body.
#define SIXROOMS_GET_FLAG(n) \
    if (name == #n) return toValue(n);
#define SIXROOMS_GET_FIELD(type, n, start) \
    if (name == #n) return toValue(n);
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_GET_FLAG)
    SIXROOMS_SAVED_FIELDS(SIXROOMS_GET_FIELD)
    SIXROOMS_UNSAVED_FIELDS(SIXROOMS_GET_FIELD)
#undef SIXROOMS_GET_FLAG
#undef SIXROOMS_GET_FIELD
    return std::nullopt;
}

bool MyVar::set(std::string_view name, const platform::Value& value) {
#define SIXROOMS_SET_FLAG(n) \
    if (name == #n) return fromValue(value, n);
// A matching name ends the search with the conversion's own result.
#define SIXROOMS_SET_FIELD(type, n, start) \
    if (name == #n) return fromValue(value, n);
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_SET_FLAG)
    SIXROOMS_SAVED_FIELDS(SIXROOMS_SET_FIELD)
    SIXROOMS_UNSAVED_FIELDS(SIXROOMS_SET_FIELD)
#undef SIXROOMS_SET_FLAG
#undef SIXROOMS_SET_FIELD
    return false;
}

}  // namespace game
