// Device and service commands: keys, activation, the network, the browser,
// advert events and relaunching. A program that has ended itself receives no more events.

#include "driver/command_args.h"
#include "driver/commands.h"
#include "driver/script_error.h"

namespace driver {

namespace {

void key(ScriptContext& context, ScriptArgs& args) {
    const platform::Key pressed = readKey(args);
    args.finish();
    // Comes after finish(), so a line that finish() refuses never reaches the game.
    context.game.session().keyPressed(pressed);
}

void deactivate(ScriptContext& context, ScriptArgs& args) {
    args.finish();
    context.game.session().deactivated();
}

void activate(ScriptContext& context, ScriptArgs& args) {
    args.finish();
    context.game.session().activated();
}

void network(ScriptContext& context, ScriptArgs& args) {
    const bool on = args.choice("a network state", {"on", "off"}) == "on";
    args.finish();
    // The change is made inside an event delivered by the session, unlike `browser`, which flips
    // its switch directly.
    context.game.session().deliver([&] { context.game.network().setActive(on); });
}

// Off, the browser stand-in opens nothing, as a device without a browser.
void browser(ScriptContext& context, ScriptArgs& args) {
    const bool on = args.choice("a browser state", {"on", "off"}) == "on";
    args.finish();
    context.game.browser().switchOn(on);
}

// Every word but `loaded` and `failed` becomes Closed, so the caller has to limit the words first,
// as ad() does through choice.
platform::AdEvent adEventNamed(const std::string& word) {
    if (word == "loaded") return platform::AdEvent::Loaded;
    if (word == "failed") return platform::AdEvent::Failed;
    return platform::AdEvent::Closed;
}

void ad(ScriptContext& context, ScriptArgs& args) {
    const platform::AdEvent event = adEventNamed(args.choice("an advert event", {"loaded", "failed", "closed"}));
    const platform::AdKind kind = args.choice("an advert kind", {"banner", "interstitial"}) == "banner"
                                      ? platform::AdKind::Banner
                                      : platform::AdKind::Interstitial;
    args.finish();
    platform::FakeAdClient* ads = context.game.fakeAds();
    // Looked at only after the arguments are read, so a badly written line is reported as such
    // even when there is no fake client.
    if (!ads) throw ScriptError("advert events need the fake advert client (--ads fake)");
    // The callback borrows the locals by reference, so it is valid only until this function
    // returns.
    context.game.session().deliver([&] { ads->inject(event, kind); });
}

void relaunch(ScriptContext& context, ScriptArgs& args) {
    args.finish();
    // Replaces the whole launch: a reference to the session, stage or a service taken before this
    // call must not be used after it.
    context.game.relaunch();
}

// The first line of a recording: the program starts with this seed.
void seed(ScriptContext& context, ScriptArgs& args) {
    const std::uint64_t value = readSeed(args);
    args.finish();
    // Starting with a seed discards the current run, so it is refused once time has moved on.
    // After `wait 100`, for example, the clock is past 0 and a `relaunch` has to come first.
    if (context.game.stage().now() != 0 || context.game.device().ended())
        throw ScriptError("seed starts the program afresh (virtual time 0); use relaunch first");
    context.game.relaunchWithSeed(value);
}

}  // namespace

// Assignment through operator[] means that a word registered twice keeps the later command.
void addDeviceCommands(CommandTable& table) {
    table["key"] = key;
    table["deactivate"] = deactivate;
    table["activate"] = activate;
    table["network"] = network;
    table["browser"] = browser;
    table["ad"] = ad;
    table["relaunch"] = relaunch;
    table["seed"] = seed;
}

}  // namespace driver
