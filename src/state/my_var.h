#pragma once
// MyVar: the game's progress, one set of fields per run of the program. The
// lists below are the one declaration of every field: the struct, reset,
// the save record and the driver's queries are all generated from them, so a
// field cannot be added in one place and missed in another.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace game {

// The 187 progress flags, all false at start.
#define SIXROOMS_PROGRESS_FLAGS(X) \
    X(horse_seen1) \
    X(horse_seen2) \
    X(horse_seen3) \
    X(horse_solved) \
    X(stone_taken) \
    X(object_hit) \
    X(knife_hitted) \
    X(green_taken1) \
    X(green_hitted1) \
    X(green_clicked) \
    X(wheel_taken) \
    X(lion_taken1) \
    X(lion_taken2) \
    X(lion_taken3) \
    X(lion_taken4) \
    X(lion_taken5) \
    X(lion_hitted1) \
    X(lion_hitted2) \
    X(lion_hitted3) \
    X(lion_hitted4) \
    X(lion_hitted5) \
    X(lions_used) \
    X(steps_used) \
    X(greenwheel_taken) \
    X(paper_taken1) \
    X(candle_taken) \
    X(box_taken) \
    X(machine_clicked) \
    X(weight_hitted) \
    X(rod_hitted) \
    X(played) \
    X(paper_taken) \
    X(rod_taken) \
    X(horn_clicked) \
    X(redstone_taken) \
    X(num_352_seen) \
    X(num_352_used) \
    X(key_taken1) \
    X(king_clicked) \
    X(SES_seen) \
    X(knife_seen) \
    X(line_seen) \
    X(SES_used) \
    X(handle_taken) \
    X(handle_hitted1) \
    X(handle_hitted2) \
    X(handle_hitted3) \
    X(handle_hitted4) \
    X(all_handle_hitted) \
    X(knife_used) \
    X(sheet_taken) \
    X(sheet_hitted) \
    X(lights_used) \
    X(bulb_hitted1) \
    X(bulb_hitted2) \
    X(light_clicked) \
    X(chain_taken) \
    X(bulb_taken1) \
    X(bulb_taken2) \
    X(purple_hitted) \
    X(red_hitted) \
    X(blue_hitted) \
    X(green_hitted) \
    X(violet_hitted) \
    X(all_colour_hitted) \
    X(purplestone_taken) \
    X(redstone_taken1) \
    X(greenstone_taken) \
    X(bluestone_taken) \
    X(yellowstone_taken) \
    X(yellowcube_hitted) \
    X(redstone_hitted) \
    X(greencube_hitted) \
    X(rosecube_hitted) \
    X(col_seen1) \
    X(col_seen2) \
    X(col_seen3) \
    X(col_seen4) \
    X(col_seen) \
    X(word_used) \
    X(key_taken2) \
    X(key_hitted2) \
    X(chain_hitted) \
    X(chain_clicked) \
    X(pillar_clicked1) \
    X(pillar_clicked2) \
    X(pillar_clicked) \
    X(globe_hitted) \
    X(num_seen) \
    X(row1) \
    X(row2) \
    X(row3) \
    X(row4) \
    X(row5) \
    X(row6) \
    X(row7) \
    X(row8) \
    X(row9) \
    X(book_seen1) \
    X(book_seen2) \
    X(book_seen3) \
    X(book_seen4) \
    X(book_used) \
    X(weight_taken) \
    X(yellowcube_taken) \
    X(order_seen) \
    X(paper_clicked1) \
    X(stone_hitted) \
    X(order_used) \
    X(greencube_taken) \
    X(bluewheel_taken) \
    X(flowers_seen) \
    X(cotton_hitted) \
    X(flowers_used) \
    X(map_used) \
    X(map_solved) \
    X(maze_seen) \
    X(maze_used) \
    X(purple_taken) \
    X(option1) \
    X(option2) \
    X(option3) \
    X(unique_seen) \
    X(unique_used) \
    X(rosecube_taken) \
    X(thorn_seen) \
    X(thorn_used) \
    X(green_taken) \
    X(violet_taken) \
    X(penkinfe_taken) \
    X(penknife_hitted) \
    X(penknife_hitted1) \
    X(penknife_hitted2) \
    X(cotton_taken) \
    X(goldstone_taken) \
    X(box_clicked) \
    X(fire_hitted) \
    X(sheet_hitted1) \
    X(sheet_seen) \
    X(round_seen) \
    X(round_used) \
    X(book_taken) \
    X(candle_hitted) \
    X(fire_taken) \
    X(cutter_hitted) \
    X(sun_taken) \
    X(cutter_taken) \
    X(sun_hitted) \
    X(globe_taken) \
    X(paper_clicked2) \
    X(sheet_taken1) \
    X(purplestone_hitted) \
    X(redstone_hitted1) \
    X(greenstone_hitted) \
    X(bluestone_hitted) \
    X(yellowstone_hitted) \
    X(goldstone_hitted) \
    X(all_stone_hitted) \
    X(lens_taken) \
    X(lens_hitted) \
    X(num_used) \
    X(red_taken) \
    X(blue_taken) \
    X(leaf_fixed) \
    X(skybluewheel_taken) \
    X(wheel_hitted) \
    X(wheel_clicked) \
    X(cups_seen) \
    X(swing_moved) \
    X(cups_used) \
    X(statue_seen) \
    X(statue_used1) \
    X(statue_used2) \
    X(drum_taken) \
    X(drum_hitted) \
    X(skybluewheel_hitted) \
    X(bluewheel_hitted) \
    X(greenwheel_hitted) \
    X(all_wheels_hitted) \
    X(wheel_solved) \
    X(swing_clicked) \
    X(knife_taken) \
    X(key_hitted3) \
    X(key_hitted1) \
    X(hidden_finish) \
    X(key_taken3) \
    X(book_clicked)

// Saved control, stack-count and carried fields: X(type, name, start value).
#define SIXROOMS_SAVED_FIELDS(X)      \
    X(std::int32_t, lastFrame, 0)     \
    X(std::int32_t, TopCount, 0)      \
    X(bool, HitClip, false)           \
    X(bool, menu_clicked, false)      \
    X(bool, gamedeactive, false)      \
    X(std::int32_t, cframe, 1)        \
    X(std::int32_t, bgf, 1)           \
    X(bool, DragClip, false)          \
    X(double, panelFrame, 1)          \
    X(std::string, pframe, "")        \
    X(bool, opens, false)             \
    X(double, ClueCount, 0)           \
    X(double, IconCount3, 0)          \
    X(double, IconCount4, 0)          \
    X(double, IconCount5, 0)          \
    X(double, IconCount, 0)           \
    X(double, IconCount1, 0)          \
    X(double, IconCount2, 0)

// Control fields that the save record leaves out.
#define SIXROOMS_UNSAVED_FIELDS(X)    \
    X(bool, monopen, false)           \
    X(bool, monVal, false)            \
    X(bool, Hint_clicked, false)      \
    X(bool, yes_Clicked, false)       \
    X(bool, no_Clicked, false)        \
    X(bool, screenDismiss, false)     \
    X(bool, onLoaderStart, false)

struct MyVar {
#define SIXROOMS_DECLARE_FLAG(name) bool name = false;
#define SIXROOMS_DECLARE_FIELD(type, name, start) type name = start;
    SIXROOMS_PROGRESS_FLAGS(SIXROOMS_DECLARE_FLAG)
    SIXROOMS_SAVED_FIELDS(SIXROOMS_DECLARE_FIELD)
    SIXROOMS_UNSAVED_FIELDS(SIXROOMS_DECLARE_FIELD)
#undef SIXROOMS_DECLARE_FLAG
#undef SIXROOMS_DECLARE_FIELD

    // Every field back to its start value. (The store handle lives elsewhere
    // and stays open.)
    void reset() { *this = MyVar{}; }

    // By name, for the driver and the save record; nullopt for an unknown name.
    std::optional<platform::Value> get(std::string_view name) const;
    // False for an unknown name or a value of the wrong type.
    bool set(std::string_view name, const platform::Value& value);
};

}  // namespace game
