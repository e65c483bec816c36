/*
 * Checks how the system's network entries are reduced to one on/off state per interface name, and
 * when a network tells its handler that the list changed. The tables feed hand-made entries to the
 * summary. The change tests give SystemNetwork two lambdas, one returning the interfaces and one
 * saying whether to look, so a test alters a plain value and then polls. Two tests read the
 * machine's real interfaces, and the last drives SwitchableNetwork, which reports from setActive
 * without a poll.
 */
#include <set>
#include <string>
#include <vector>

#include <net/if.h>

#include <gtest/gtest.h>

#include "platform/linux/interface_list.h"
#include "platform/linux/network_linux.h"
#include "platform/headless/switchable_network.h"

using platform::InterfaceEntry;
using platform::NetworkInterface;
using platform::SystemNetwork;

namespace {

// Active takes both flags: the table below expects off when just one of them is set.
constexpr unsigned kUp = IFF_UP | IFF_RUNNING;

// Keeps the order of the list, so comparing two results checks the sorting too.
std::vector<std::string> describe(const std::vector<NetworkInterface>& list) {
    std::vector<std::string> out;
    for (const auto& entry : list) out.push_back(entry.name + (entry.active ? ":on" : ":off"));
    return out;
}

struct SummaryCase {
    const char* what;
    std::vector<InterfaceEntry> entries;
    std::vector<std::string> expected;
};

TEST(InterfaceList, SummarizesTheSystemEntries) {
    const SummaryCase cases[] = {
        {"loopback is left out", {{"lo", kUp | IFF_LOOPBACK}, {"eth0", kUp}}, {"eth0:on"}},
        {"one entry per name", {{"eth0", kUp}, {"eth0", kUp}, {"eth0", kUp}}, {"eth0:on"}},
        {"up but not running is inactive", {{"wlan0", IFF_UP}}, {"wlan0:off"}},
        {"running but not up is inactive", {{"wlan0", IFF_RUNNING}}, {"wlan0:off"}},
        {"sorted by name", {{"wlan0", 0}, {"eth1", kUp}, {"eth0", 0}}, {"eth0:off", "eth1:on", "wlan0:off"}},
        {"nothing but loopback", {{"lo", kUp | IFF_LOOPBACK}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(describe(platform::summarizeInterfaces(c.entries)), c.expected);
    }
}

TEST(InterfaceList, SystemListHasNoLoopbackAndNoRepeats) {
    std::set<std::string> names;
    for (const auto& entry : platform::systemInterfaces()) {
        EXPECT_NE(entry.name, "lo");
        // For a name already in the set, insert returns false in second, which is how a repeat
        // shows.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " listed twice";
    }
}

// A network whose interfaces the test sets, looked at on every poll.
struct ScriptedNetwork {
    // Declared ahead of network, so both values exist before the lambdas that read them are handed
    // over. Those lambdas and the handler hold this: a copied ScriptedNetwork would go on using
    // the values of the one it was copied from.
    std::vector<NetworkInterface> now{{"eth0", true}};
    bool signalled = true;
    int changes = 0;
    SystemNetwork network{[this] { return now; }, [this] { return signalled; }};

    ScriptedNetwork() {
        network.onChange([this] { ++changes; });
    }
};

struct ChangeCase {
    const char* what;
    std::vector<std::vector<NetworkInterface>> polls;  // the interfaces at each poll
    int expectedChanges;
};

// Counting starts from eth0 on. In "down and up again" the first poll differs from that and the
// second from the first, which makes 2; a list repeated at the next poll adds nothing.
TEST(SystemNetwork, CallsTheHandlerOncePerActualChange) {
    const ChangeCase cases[] = {
        {"no change", {{{"eth0", true}}, {{"eth0", true}}, {{"eth0", true}}}, 0},
        {"goes down once", {{{"eth0", false}}, {{"eth0", false}}, {{"eth0", false}}}, 1},
        {"down and up again", {{{"eth0", false}}, {{"eth0", true}}}, 2},
        {"an interface appears", {{{"eth0", true}, {"wlan0", false}}, {{"eth0", true}, {"wlan0", false}}}, 1},
        {"the interface goes away", {{}, {}}, 1},
        {"renamed", {{{"eth1", true}}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedNetwork scripted;
        for (const auto& list : c.polls) {
            scripted.now = list;
            scripted.network.poll();
        }
        EXPECT_EQ(scripted.changes, c.expectedChanges);
    }
}

TEST(SystemNetwork, LooksOnlyWhenSignalled) {
    ScriptedNetwork scripted;
    scripted.signalled = false;
    // The change waits through two polls without a signal; the first signalled poll finds it and
    // the next has nothing new, hence 1.
    scripted.now = {{"eth0", false}};
    scripted.network.poll();
    scripted.network.poll();
    EXPECT_EQ(scripted.changes, 0);
    scripted.signalled = true;
    scripted.network.poll();
    scripted.network.poll();
    EXPECT_EQ(scripted.changes, 1);
}

TEST(SystemNetwork, ChangeBeforeAHandlerIsNotReportedLater) {
    std::vector<NetworkInterface> now{{"eth0", true}};
    SystemNetwork network([&] { return now; }, [] { return true; });
    now = {{"eth0", false}};
    // Takes the new list as the known one although no handler is set, so the later poll sees no
    // difference.
    network.poll();
    int changes = 0;
    network.onChange([&] { ++changes; });
    network.poll();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(describe(network.interfaces()), std::vector<std::string>{"eth0:off"});
}

TEST(SystemNetwork, RealSystemIsQuietWithoutChanges) {
    SystemNetwork network;
    int changes = 0;
    network.onChange([&] { ++changes; });
    for (int i = 0; i < 3; ++i) network.poll();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(describe(network.interfaces()), describe(platform::systemInterfaces()));
}

TEST(SwitchableNetwork, FiresOnlyWhenTheStateChanges) {
    platform::SwitchableNetwork network;
    int changes = 0;
    network.onChange([&] { ++changes; });
    EXPECT_EQ(describe(network.interfaces()), std::vector<std::string>{"eth0:on"});
    network.setActive(true);
    EXPECT_EQ(changes, 0);
    network.setActive(false);
    network.setActive(false);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(describe(network.interfaces()), std::vector<std::string>{"eth0:off"});
    network.setActive(true);
    EXPECT_EQ(changes, 2);
}

}  // namespace
