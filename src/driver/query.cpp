/*
 * Answers script queries from one table that maps each query name to the kind of argument it takes
 * and the function that reads its value. readQuery() parses and checks the words of a script line
 * into a Query; evaluate() looks the name up again and calls the reader. Readers of what plays
 * need just a PlayView, while the others need the whole HeadlessGame, which is why evaluate()
 * comes in two forms. The ofClip and ofSnow wrappers turn a reading of a clip into a reader that
 * takes a path.
 */
#include "driver/query.h"

#include <functional>
#include <vector>

#include "driver/clip_path.h"
#include "driver/script_error.h"
#include "driver/shown.h"
#include "driver/stored_game.h"
#include "effects/snow_effect.h"
#include "kit/refusal.h"

namespace driver {

namespace {

// Decides whether readQuery() takes a further word, and how a missing one is named in the error.
enum class ArgKind { None, Path, Name };

// A query reads either what plays (the stage and the game) or what the
// stand-in services noted.
using PlayEvaluator = std::function<Value(const PlayView&, const std::string& arg)>;
using ServiceEvaluator = std::function<Value(HeadlessGame&, const std::string& arg)>;

// Each entry fills one of the two readers; the empty one tells evaluate() which side the query
// belongs to.
struct QueryKind {
    const char* name;
    ArgKind arg;
    PlayEvaluator ofPlay;
    ServiceEvaluator ofServices = {};  // set for the queries of the stand-ins
};

using ClipReading = std::function<Value(const rt::Clip&)>;

// The path is resolved on every evaluation, against the clips as they are then, so no clip is held
// on to between queries.
PlayEvaluator ofClip(ClipReading read) {
    return [read](const PlayView& play, const std::string& path) { return read(requireClip(play.stage.root(), path)); };
}

Value textOf(const rt::Clip& clip) {
    if (!clip.isTextField()) throw ScriptError(clip.name() + " is not a text field");
    return clip.text;
}

using SnowReading = std::function<Value(const game::SnowEffect&)>;

PlayEvaluator ofSnow(SnowReading read) {
    return ofClip([read](const rt::Clip& clip) {
        // The cast yields null for any other kind of clip, so a snow query on the wrong path ends
        // in a script error.
        auto* snow = dynamic_cast<const game::SnowEffect*>(&clip);
        if (!snow) throw ScriptError(clip.name() + " is no snow effect");
        return read(*snow);
    });
}

Value snowEntry(const game::SnowEffect& snow, bool shown) {
    // Without a slideshow both picture queries answer an empty text instead of failing.
    if (!snow.slideshow()) return Value("");
    return Value(shown ? snow.slideshow()->shownUrl() : snow.slideshow()->entryUrl());
}

Value listOf(const std::vector<std::string>& log) { return Value(log); }

// A flag or field without a value reads as null, the same answer as when no game runs.
Value gameValue(const std::optional<Value>& value) { return value ? *value : Value(); }

const std::vector<QueryKind>& queryKinds() {
    // Built once, on first use, and constant from then on, so the pointers kindNamed() returns
    // stay valid.
    static const std::vector<QueryKind> kinds{
        {"frame", ArgKind::Path, ofClip([](const rt::Clip& c) { return Value(c.currentFrame()); })},
        {"label", ArgKind::Path, ofClip([](const rt::Clip& c) { return Value(c.currentLabel()); })},
        {"playing", ArgKind::Path, ofClip([](const rt::Clip& c) { return Value(c.isPlaying()); })},
        {"exists", ArgKind::Path,
         [](const PlayView& play, const std::string& path) {
             // Uses findClip() and not requireClip(), since a missing clip is an answer here,
             // false, and not an error.
             rt::Clip* clip = findClip(play.stage.root(), path).clip;
             return Value(clip && clip->onDisplay());
         }},
        {"visible", ArgKind::Path, ofClip([](const rt::Clip& c) { return Value(c.visible); })},
        {"shown", ArgKind::Path,
         [](const PlayView& play, const std::string& path) {
             rt::Clip* clip = findClip(play.stage.root(), path).clip;
             return Value(clip && isShown(*clip));
         }},
        {"x", ArgKind::Path, ofClip([](const rt::Clip& c) { return floatValue(c.x); })},
        {"y", ArgKind::Path, ofClip([](const rt::Clip& c) { return floatValue(c.y); })},
        {"alpha", ArgKind::Path, ofClip([](const rt::Clip& c) { return floatValue(c.alpha); })},
        {"scale", ArgKind::Path, ofClip([](const rt::Clip& c) { return floatValue(c.scaleX); })},
        {"clickable", ArgKind::Path, ofClip([](const rt::Clip& c) { return Value(c.buttonMode); })},
        {"filters", ArgKind::Path, ofClip([](const rt::Clip& c) { return Value(c.filters.size()); })},
        {"text", ArgKind::Path, ofClip(textOf)},
        {"refused", ArgKind::Path, ofClip([](const rt::Clip& c) { return Value(game::showsRefusal(c)); })},
        {"pressed", ArgKind::Path,
         [](const PlayView& play, const std::string& path) {
             // Compares addresses: the answer is true for the pressed button itself, not for a
             // clip inside it.
             return Value(play.stage.pressedButton() == &requireClip(play.stage.root(), path));
         }},
        {"snow-flakes", ArgKind::Path, ofSnow([](const game::SnowEffect& s) { return Value(s.flakeCount()); })},
        {"snow-wind", ArgKind::Path, ofSnow([](const game::SnowEffect& s) { return floatValue(float(s.wind())); })},
        {"snow-gravity", ArgKind::Path, ofSnow([](const game::SnowEffect& s) { return floatValue(float(s.gravity())); })},
        {"snow-background", ArgKind::Path, ofSnow([](const game::SnowEffect& s) { return snowEntry(s, false); })},
        {"snow-picture", ArgKind::Path, ofSnow([](const game::SnowEffect& s) { return snowEntry(s, true); })},
        {"flag", ArgKind::Name,
         [](const PlayView& play, const std::string& name) {
             return play.game ? gameValue(play.game->flag(name)) : Value();
         }},
        {"field", ArgKind::Name,
         [](const PlayView& play, const std::string& name) {
             return play.game ? gameValue(play.game->field(name)) : Value();
         }},
        {"locked", ArgKind::None,
         [](const PlayView& play, const std::string&) { return Value(inputLocked(play.stage.root())); }},
        {"ended", ArgKind::None, {}, [](HeadlessGame& game, const std::string&) { return Value(game.device().ended()); }},
        {"store", ArgKind::Name, {},
         [](HeadlessGame& game, const std::string& key) { return storedValue(game.storeFolder(), key); }},
        {"store-size", ArgKind::None, {},
         [](HeadlessGame& game, const std::string&) { return Value(storedSize(game.storeFolder())); }},
        {"sounds", ArgKind::None, {},
         [](HeadlessGame& game, const std::string&) { return listOf(game.sound().log()); }},
        {"urls", ArgKind::None, {},
         [](HeadlessGame& game, const std::string&) { return listOf(game.browser().log()); }},
        {"ads", ArgKind::None, {},
         [](HeadlessGame& game, const std::string&) {
             return game.fakeAds() ? listOf(game.fakeAds()->log()) : Value::array();
         }},
    };
    return kinds;
}

// Null stands for an unknown name; the callers turn it into a script error.
const QueryKind* kindNamed(const std::string& name) {
    for (const QueryKind& kind : queryKinds())
        if (name == kind.name) return &kind;
    return nullptr;
}

std::string argumentName(ArgKind arg, const std::string& query) {
    if (arg == ArgKind::Path) return "a path after " + query;
    return (query == "store" ? "a key after " : "a name after ") + query;
}

}  // namespace

bool inputLocked(const rt::Clip& root) { return !root.mouseEnabled && !root.mouseChildren; }

Query readQuery(ScriptArgs& args) {
    // Remembered before the name is read, so that the text kept for messages covers both the name
    // and its argument.
    const std::size_t start = args.position();
    Query query;
    query.name = args.word("a query");
    const QueryKind* kind = kindNamed(query.name);
    if (!kind) throw ScriptError("unknown query " + query.name);
    if (kind->arg != ArgKind::None) query.arg = args.name(argumentName(kind->arg, query.name));
    query.text = args.rawSince(start);
    return query;
}

Value evaluate(HeadlessGame& game, const Query& query) {
    const QueryKind* kind = kindNamed(query.name);
    // Query is a plain struct that a caller can fill in itself, so the name is checked here again.
    if (!kind) throw ScriptError("unknown query " + query.name);
    // An empty std::function tests false, and calling one would throw std::bad_function_call, so
    // the reader is tested before it is used.
    if (kind->ofServices) return kind->ofServices(game, query.arg);
    return kind->ofPlay(PlayView{game.stage(), game.game()}, query.arg);
}

Value evaluate(const PlayView& play, const Query& query) {
    const QueryKind* kind = kindNamed(query.name);
    if (!kind) throw ScriptError("unknown query " + query.name);
    // Queries such as sounds or store leave this reader empty, and a PlayView holds no services to
    // read them from.
    if (!kind->ofPlay) throw ScriptError(query.name + " reads the driver's stand-ins, not the game");
    return kind->ofPlay(play, query.arg);
}

}  // namespace driver
