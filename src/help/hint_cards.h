/*
 * Pairs linkage names of button symbols with frames of the root's hint clip. A HintButton built
 * with one of these numbers sends the hint clip to that frame, where HintClip stops and arms the
 * close button. Frame 1 is the closed state, so no row uses it.
 */
#pragma once
// Which hint button symbol opens which hint card.

#include <array>
#include <string_view>

namespace game {

struct HintCard {
    int card;                      // frame of the hint clip, 2..50
    std::string_view buttonClass;  // linkage name of its hint button
};

// Rows run in card order without gaps: index i holds card i + 2, so index 0 is card 2 and index 48
// is card 50, the range HintClip sets up. The size is written out, so with a row dropped the array
// would still compile and end in card 0 with an empty name.
inline constexpr std::array<HintCard, 49> kHintCards{{
    {2, "ddgdfgfdhg_145"},      {3, "hjhgjg_215"},         {4, "dsdsxgdfgdf_200"},   {5, "gfdgfgfh_159"},
    {6, "fhfgh_576"},           {7, "dfgdg_557"},          {8, "sdfdsf_698"},        {9, "sdfsf_608"},
    {10, "dgdgfd_663"},         {11, "dfdgd_625"},         {12, "sdsfds_695"},       {13, "dfdgdcopy_590"},
    {14, "sdfg_648"},           {15, "dsfd_680"},          {16, "dsfsdf_771"},       {17, "vvbcb_968"},
    {18, "fgdfgdfg_751"},       {19, "dfgdgh_725"},        {20, "gdfgfdg_732"},      {21, "sdfdfg_785"},
    {22, "sdfdg_795"},          {23, "dfgdfg_810"},        {24, "adasewqe_822"},     {25, "dsfdsfdsf_833"},
    {26, "dsdfdsfgdg_861"},     {27, "fxgfdgd_867"},       {28, "dfsdf_910"},        {29, "qweqwe_933"},
    {30, "adasewqecopy2_246"},  {31, "dfdgdcopy18_848"},   {32, "dfds_1028"},        {33, "edfedsfdsf_994"},
    {34, "dxfdxg_1001"},        {35, "fgd_1023"},          {36, "dfdgdcopy23_1019"}, {37, "dfggdf_1014"},
    {38, "dfdgdcopy25_1010"},   {39, "dfdgdcopy26_988"},   {40, "sdfsdfdf_1070"},    {41, "dfdgdcopy28_1058"},
    {42, "dfdgdcopy29_1051"},   {43, "sdfdsfg_626"},       {44, "hjkhjkkl_1096"},    {45, "rtedrtertr_1108"},
    {46, "sdfsdf_1089"},        {47, "gffdgd_251"},        {48, "dgfdfgh_255"},      {49, "dfgfdgfdg_193"},
    {50, "sdfdsfdfds_654"},
}};

}  // namespace game
