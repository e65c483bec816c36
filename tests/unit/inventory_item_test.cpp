// The items by name in code are the catalogue's items: each name is the
// catalogue's name of the same id, written as one word.

#include <cctype>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "inventory/catalogue.h"
#include "inventory/item.h"

namespace {

// "sky-blue wheel" -> "SkyBlueWheel"
std::string oneWord(std::string_view name) {
    std::string out;
    bool upper = true;
    for (char c : name) {
        if (c == ' ' || c == '-') {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

TEST(ItemNames, EachNamesTheCatalogueItemOfItsId) {
    std::set<int> ids;
#define SIXROOMS_CHECK_ITEM(enumerator, number)                          \
    ids.insert(number);                                                  \
    ASSERT_NE(game::catalogueEntry(number), nullptr) << #enumerator;     \
    EXPECT_EQ(oneWord(game::catalogueEntry(number)->name), #enumerator) << "id " << number;
    SIXROOMS_ITEMS(SIXROOMS_CHECK_ITEM)
#undef SIXROOMS_CHECK_ITEM
    EXPECT_EQ(ids.size(), game::kCatalogue.size()) << "every catalogue item has exactly one name";
}

TEST(ItemNames, AnItemReadsAsItsName) {
    EXPECT_EQ(game::nameOf(game::Item::GreenPiece), "GreenPiece");
    EXPECT_EQ(game::idOf(game::Item::Book), 37);
}

}  // namespace
