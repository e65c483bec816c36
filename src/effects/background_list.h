#pragma once
// The snow's background list: XML elements, one per picture, with the
// attributes "url", "duration", "wind" and "gravity".
//   <backgrounds>
//     <picture url="pictures/snow_hills.png" duration="12" wind="0.5"/>
//   </backgrounds>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct BackgroundEntry {
    std::string url;  // empty when missing: such an entry fails like a load error
    double seconds = 10;  // how long it shows
    std::optional<double> wind, gravity;
};

// A "duration" that is missing, not a number or at most 3 means 10 seconds.
double shownSeconds(const char* duration);

// The child elements of the document's first element, in order; nothing
// when the text is not well-formed XML.
std::optional<std::vector<BackgroundEntry>> readBackgroundList(std::string_view xml);

}  // namespace game
