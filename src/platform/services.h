#pragma once
// The services the game asks of the device, behind interfaces: the desktop
// front end puts SDL and the operating system behind them, the headless driver
// puts stand-ins that log what they are asked.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/bitmap.h"

namespace platform {

using Value = nlohmann::json;

// Sound playback by asset name ("bgSound", "button", "object", "numtext", "refuse").
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(const std::string& asset) = 0;
    // Plays looped, starting `startMs` into the asset, `loops` times over.
    virtual void loop(const std::string& asset, double startMs, int loops) = 0;
    virtual void stopAll() = 0;
};

// One named key-value record that survives closing the program.
class StoreRecord {
public:
    virtual ~StoreRecord() = default;
    // The stored value, or null when the key is absent.
    virtual Value get(const std::string& key) const = 0;
    virtual void set(const std::string& key, Value value) = 0;
    virtual bool has(const std::string& key) const = 0;
    virtual void remove(const std::string& key) = 0;
    virtual const Value& all() const = 0;  // a JSON object
    // Size in bytes of what is in storage; 0 when cleared or never written.
    virtual std::size_t storedSize() const = 0;
    // Empties the record, in memory and in storage.
    virtual void clear() = 0;
    // Writes the record to storage. Returns false when the write failed.
    virtual bool flush() = 0;
    // Why the last flush failed, naming the file; empty when it worked.
    virtual std::string failure() const = 0;
};

class LocalStore {
public:
    virtual ~LocalStore() = default;
    virtual StoreRecord& open(const std::string& name) = 0;
};

struct NetworkInterface {
    std::string name;
    bool active = false;
};

class NetworkService {
public:
    virtual ~NetworkService() = default;
    // Every interface but loopback, with its active state.
    virtual std::vector<NetworkInterface> interfaces() const = 0;
    // Called once per change of the interfaces, on the game thread.
    virtual void onChange(std::function<void()> handler) = 0;
};

class BrowserService {
public:
    virtual ~BrowserService() = default;
    // Opens http, https and file addresses in a new browser window; anything
    // else is refused. False when the page is refused or cannot be opened
    // at once; a failure found only later goes to the late failure handler.
    virtual bool open(const std::string& url) = 0;
    // The address of `url` as the player would give it to a browser by hand.
    virtual std::string shownAddress(const std::string& url) const { return url; }
    // Called on the game thread with the address of a page that open() took
    // but that turned out not to open; an empty handler stops the calls.
    void onLateFailure(std::function<void(const std::string& url)> handler) { lateFailure_ = std::move(handler); }

protected:
    void reportLateFailure(const std::string& url) const {
        if (lateFailure_) lateFailure_(url);
    }

private:
    std::function<void(const std::string& url)> lateFailure_;
};

enum class AdKind { Banner, Interstitial };
enum class AdEvent { Loaded, Failed, Closed };

// The advert client. Platforms without adverts use NoAdClient.
class AdClient {
public:
    virtual ~AdClient() = default;
    virtual bool available() const = 0;
    virtual void start(const std::string& appId) = 0;
    virtual void bannerInit(const std::string& unitId) = 0;
    virtual void bannerRequest() = 0;
    virtual void bannerDispose() = 0;
    virtual void interstitialInit(const std::string& unitId) = 0;
    virtual void interstitialRequest() = 0;
    virtual void interstitialShow() = 0;
    virtual void interstitialDispose() = 0;
    virtual void onEvent(std::function<void(AdEvent, AdKind)> handler) = 0;
};

class NoAdClient final : public AdClient {
public:
    bool available() const override { return false; }
    void start(const std::string&) override {}
    void bannerInit(const std::string&) override {}
    void bannerRequest() override {}
    void bannerDispose() override {}
    void interstitialInit(const std::string&) override {}
    void interstitialRequest() override {}
    void interstitialShow() override {}
    void interstitialDispose() override {}
    void onEvent(std::function<void(AdEvent, AdKind)>) override {}
};

enum class Key { Back, Menu, Search, Other };

// Device lifecycle events, delivered to the game by the front end.
class DeviceEvents {
public:
    virtual ~DeviceEvents() = default;
    virtual void activated() = 0;    // the application, then the stage
    virtual void deactivated() = 0;
    virtual void keyPressed(Key key) = 0;
};

class DeviceService {
public:
    virtual ~DeviceService() = default;
    virtual void endProgram() = 0;
    virtual bool ended() const = 0;
    virtual void keepAwake(bool on) = 0;
    // The game registers its lifecycle handlers here; the host's session
    // passes the device's events to them.
    void setEventSink(DeviceEvents* sink) { sink_ = sink; }
    DeviceEvents* eventSink() const { return sink_; }

private:
    DeviceEvents* sink_ = nullptr;
};

// A loaded picture, or why there is none.
struct PictureResult {
    rt::BitmapPtr picture;  // null on failure
    std::string error;
};

// Pictures and data files by address, and picture assets by name. An
// address is a path inside the game's assets; nothing outside them is read.
class AssetService {
public:
    virtual ~AssetService() = default;
    // Starts loading the picture at `address` (PNG at least); `done` is
    // called once, on the game thread, with the picture or the error. It may
    // be called before load returns.
    virtual void load(const std::string& address, std::function<void(PictureResult)> done) = 0;
    // The picture asset called `name`, or null when there is none.
    virtual rt::BitmapPtr picture(const std::string& name) = 0;
    // The text of the data file at `address`, or nothing when it cannot be read.
    virtual std::optional<std::string> text(const std::string& address) = 0;
};

// Settings built into the program.
struct Settings {
    std::string adAppId;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string walkthroughUrl;
    std::string privacyUrl;
    // The build's values; the walkthrough and privacy pages, unless the build
    // names other addresses, are the program's own files in `pages` (empty:
    // the source tree's docs/).
    static Settings fromBuild(const std::filesystem::path& pages = {});
};

// Everything the game is given, owned by the front end.
struct Services {
    SoundService* sound = nullptr;
    LocalStore* store = nullptr;
    NetworkService* network = nullptr;
    BrowserService* browser = nullptr;
    AdClient* ads = nullptr;
    DeviceService* device = nullptr;
    Settings settings;
    AssetService* assets = nullptr;  // null: no pictures, no data files
    std::uint64_t seed = 0;  // for any randomness (the snow); the driver's --seed
};

}  // namespace platform
