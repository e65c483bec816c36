// Device and service commands: keys, activation, the network, advert events
// and relaunching. A program that has ended itself receives no more events.

#include "driver/commands.h"
#include "driver/script_error.h"

namespace driver {

namespace {

// Anything but the three named words falls through to Other, so a misspelt key has to be refused
// by the caller, as key() does with its choice list.
platform::Key keyNamed(const std::string& word) {
    if (word == "back") return platform::Key::Back;
    if (word == "menu") return platform::Key::Menu;
    if (word == "search") return platform::Key::Search;
    return platform::Key::Other;
}

// The game's lifecycle handlers, or null when the program cannot take events.
platform::DeviceEvents* listener(ScriptContext& context) {
    platform::HeadlessDevice& device = context.game.device();
    // Asked afresh for each event, since a relaunch replaces the device along with its sink.
    return device.ended() ? nullptr : device.eventSink();
}

// The arguments are read and finished before the program's state is looked at, so a malformed line
// is reported even when the program has ended. With no listener the event is dropped without an
// error.
void key(ScriptContext& context, ScriptArgs& args) {
    const platform::Key pressed = keyNamed(args.choice("a key", {"back", "menu", "search", "other"}));
    args.finish();
    if (auto* sink = listener(context)) context.game.stage().deliver([&] { sink->keyPressed(pressed); });
}

void deactivate(ScriptContext& context, ScriptArgs& args) {
    args.finish();
    if (auto* sink = listener(context)) context.game.stage().deliver([&] { sink->deactivated(); });
}

void activate(ScriptContext& context, ScriptArgs& args) {
    args.finish();
    if (auto* sink = listener(context)) context.game.stage().deliver([&] { sink->activated(); });
}

void network(ScriptContext& context, ScriptArgs& args) {
    const bool on = args.choice("a network state", {"on", "off"}) == "on";
    args.finish();
    // The switch belongs to the launch, so a change asked for after the end is dropped and does
    // not carry over into the next relaunch.
    if (context.game.device().ended()) return;
    context.game.stage().deliver([&] { context.game.network().setActive(on); });
}

platform::AdEvent adEventNamed(const std::string& word) {
    if (word == "loaded") return platform::AdEvent::Loaded;
    if (word == "failed") return platform::AdEvent::Failed;
    return platform::AdEvent::Closed;
}

// The event comes before the kind, as in "ad loaded banner".
void ad(ScriptContext& context, ScriptArgs& args) {
    const platform::AdEvent event = adEventNamed(args.choice("an advert event", {"loaded", "failed", "closed"}));
    const platform::AdKind kind = args.choice("an advert kind", {"banner", "interstitial"}) == "banner"
                                      ? platform::AdKind::Banner
                                      : platform::AdKind::Interstitial;
    args.finish();
    // The missing client is checked before the end of the program, so a script run without --ads
    // fake gets the error in either state instead of passing silently.
    platform::FakeAdClient* ads = context.game.fakeAds();
    if (!ads) throw ScriptError("advert events need the fake advert client (--ads fake)");
    if (context.game.device().ended()) return;
    context.game.stage().deliver([&] { ads->inject(event, kind); });
}

// Has no check for an ended program, unlike the event commands above: this is how a script gets
// going again after the end.
void relaunch(ScriptContext& context, ScriptArgs& args) {
    args.finish();
    context.game.relaunch();
}

// The first line of a recording: the program starts with this seed.
void seed(ScriptContext& context, ScriptArgs& args) {
    const long long value = args.count("a seed");
    args.finish();
    // Reseeding discards the current launch, so it is refused once time has moved: after "wait 1"
    // the clock is no longer 0 and the line throws. The ended check covers a program that stopped
    // while the clock still stood at 0.
    if (context.game.stage().now() != 0 || context.game.device().ended())
        throw ScriptError("seed starts the program afresh (virtual time 0); use relaunch first");
    context.game.relaunchWithSeed(static_cast<std::uint64_t>(value));
}

}  // namespace

void addDeviceCommands(CommandTable& table) {
    table["key"] = key;
    table["deactivate"] = deactivate;
    table["activate"] = activate;
    table["network"] = network;
    table["ad"] = ad;
    table["relaunch"] = relaunch;
    table["seed"] = seed;
}

}  // namespace driver
