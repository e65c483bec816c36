// The walkthrough page names close-ups as their titles read on the screen:
// each name it marks as a title is a text the art draws.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/art_loader.h"

namespace {

const std::filesystem::path kSource(SIXROOMS_SOURCE_DIR);

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The texts between <span class="title"> and the next tag.
std::vector<std::string> markedTitles(const std::string& page) {
    static const std::string kOpen = R"(<span class="title">)";
    std::vector<std::string> titles;
    for (auto at = page.find(kOpen); at != std::string::npos; at = page.find(kOpen, at)) {
        at += kOpen.size();
        titles.push_back(page.substr(at, page.find('<', at) - at));
    }
    return titles;
}

std::set<std::string> drawnTexts(const rt::ArtLibrary& art) {
    std::set<std::string> texts;
    for (const auto& [name, symbol] : art.all())
        for (const rt::Shape& shape : symbol->shapes)
            if (!shape.text.empty()) texts.insert(shape.text);
    return texts;
}

TEST(WalkthroughPage, EveryTitleItNamesIsDrawnOnAScreen) {
    const std::vector<std::string> titles = markedTitles(readFile(kSource / "docs" / "walkthrough.html"));
    ASSERT_FALSE(titles.empty()) << "the page marks no titles";
    const std::set<std::string> drawn = drawnTexts(rt::loadArtLibrary(kSource / "art"));
    for (const std::string& title : titles) EXPECT_TRUE(drawn.contains(title)) << "no screen reads \"" << title << "\"";
}

}  // namespace
