/*
 * Holds a table of addresses against the check that decides what may be opened, then gives the
 * logging browser one address to accept and one to refuse. The rows want http, https or file in
 * either letter case, then "://" and something behind it, with no control character anywhere. A
 * refused address makes open() return false and leaves no entry in the log.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/common/address_check.h"
#include "platform/headless/logging_browser.h"

namespace {

struct AddressCase {
    // A std::string and not a C string, so that a row can carry a zero byte: 20 characters up to
    // the last slash, the zero and the "x" make the 22 given there.
    std::string address;
    bool openable;
};

const AddressCase kAddresses[] = {
    {"http://example.com/walkthrough", true},
    {"https://example.com/privacy.html", true},
    {"HTTPS://example.com", true},
    {"file:///home/player/docs/walkthrough.html", true},
    {"File:///tmp/a b.html", true},
    {"", false},
    {"https://", false},
    {"javascript://alert(1)", false},
    {"ftp://example.com", false},
    {"mailto:someone@example.com", false},
    {"example.com", false},
    {"https:example.com", false},
    {"://example.com", false},
    {"https://example.com/\n--flag", false},
    {std::string("https://example.com/\0x", 22), false},
    {"https://example.com/\x7f", false},
    {"xhttps://example.com", false},
    {"; rm -rf ~ #https://x", false},
};

TEST(AddressCheck, OpensOnlyWebAndFileAddresses) {
    for (const auto& [address, openable] : kAddresses) {
        EXPECT_EQ(platform::isOpenableAddress(address), openable) << '"' << address << '"';
    }
}

TEST(LoggingBrowser, LogsOnlyTheAddressesItAccepts) {
    platform::LoggingBrowser browser;
    EXPECT_TRUE(browser.open("https://example.com/video"));
    EXPECT_FALSE(browser.open("ftp://example.com"));
    EXPECT_EQ(browser.log(), std::vector<std::string>{"https://example.com/video"});
    browser.clear();
    EXPECT_TRUE(browser.log().empty());
}

}  // namespace
