/*
 * Turns background XML into entries for the slideshow, replacing unusable durations with a default
 * and leaving unusable wind or gravity unset. readBackgroundList copies the attributes out before
 * its local document, which owns their text, is destroyed.
 */
#include "effects/background_list.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>

namespace game {

namespace {

constexpr double kUsualSeconds = 10;
constexpr double kShortestSeconds = 3;

// The whole attribute as a finite number, or nothing.
std::optional<double> numberOf(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    while (*end == ' ') ++end;
    // Anything left after trailing spaces rejects the text, so "12 " gives 12 and "12s" nothing;
    // isfinite drops "inf", "nan" and overflow such as "1e999".
    if (*end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> numberAttribute(const pugi::xml_node& node, const char* name) {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? numberOf(attribute.value()) : std::nullopt;
}

}  // namespace

double shownSeconds(const char* duration) {
    std::optional<double> seconds = numberOf(duration);
    // The bound is strict: "3" gives 10, "3.5" stays 3.5.
    return seconds && *seconds > kShortestSeconds ? *seconds : kUsualSeconds;
}

std::optional<std::vector<BackgroundEntry>> readBackgroundList(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    std::vector<BackgroundEntry> entries;
    for (pugi::xml_node node : document.document_element().children()) {
        // Text between elements is a node too; element names are not checked.
        if (node.type() != pugi::node_element) continue;
        BackgroundEntry entry;
        entry.url = node.attribute("url").value();
        pugi::xml_attribute duration = node.attribute("duration");
        entry.seconds = shownSeconds(duration ? duration.value() : nullptr);
        entry.wind = numberAttribute(node, "wind");
        entry.gravity = numberAttribute(node, "gravity");
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace game
