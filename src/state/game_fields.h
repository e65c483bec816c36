#pragma once
// The game fields, with the values frame 1 gives them.
// Declared once as a list so that start values, resetting, the save record
// and the driver's queries cannot drift apart.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/item.h"
#include "platform/services.h"

namespace game {

using IntList = std::vector<std::int32_t>;
using TextList = std::vector<std::string>;
using ValueList = std::vector<platform::Value>;

// X(type, name, start value)
#define SIXROOMS_ROOT_FIELDS(X)               \
    X(bool, gametimeStart, false)             \
    X(bool, gametimePause, false)             \
    X(bool, timedeactive, false)              \
    X(bool, isBackground, false)              \
    X(bool, ExitAdShow, false)                \
    X(bool, FinalAdShow, false)               \
    X(bool, LoaderAdShow, false)              \
    X(bool, LevelCompletbg, false)            \
    X(bool, adStatus, false)                  \
    X(bool, once, false)                      \
    X(bool, hasWifi, false)                   \
    X(bool, hasMobile, false)                 \
    X(double, timeCnt, 0)                     \
    X(std::int32_t, timerunss, 0)             \
    X(std::string, min, "0")                  \
    X(std::string, sec, "0")                  \
    X(std::int32_t, score, 0)                 \
    X(IntList, array, {})                     \
    X(std::int32_t, ans, 0)                   \
    X(std::int32_t, total, kItemCount)                \
    X(bool, bg_mut, false)                    \
    X(bool, ef_mut, false)                    \
    X(bool, mutStart, false)                  \
    X(TextList, clueArr, {""})                \
    X(ValueList, backArray, {})               \
    X(ValueList, puzzlearry, {})              \
    X(ValueList, arr, {})                     \
    X(ValueList, dummyarry, {})               \
    X(std::int32_t, ksk, 0)                   \
    X(std::int32_t, objectTaken, 0)           \
    X(std::int32_t, gesec, 0)                 \
    X(std::int32_t, sub, 0)                   \
    X(std::int32_t, mm, 0)                    \
    X(IntList, hintSteps, {})

struct GameFields {
#define SIXROOMS_DECLARE_ROOT_FIELD(type, name, start) type name = start;
    SIXROOMS_ROOT_FIELDS(SIXROOMS_DECLARE_ROOT_FIELD)
#undef SIXROOMS_DECLARE_ROOT_FIELD

    // By name, for the driver; nullopt for an unknown name.
    std::optional<platform::Value> get(std::string_view name) const;
    // False for an unknown name or a value of the wrong type.
    bool set(std::string_view name, const platform::Value& value);
};

}  // namespace game
