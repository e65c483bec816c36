// parseArtFile: one art file's text into symbols of the library.

#include <algorithm>

#include "runtime/art_json_reader.h"
#include "runtime/art_loader.h"
#include "runtime/art_parse_items.h"
#include "runtime/json_text.h"

namespace rt {

namespace {

// A base's entries that covered all its frames cover all of the new count.
void stretchFullSpans(Symbol& symbol, int baseFrames) {
    // With a base of 10 frames and a new count of 20, a span 1..10 becomes 1..20, while 3..10
    // stays as it is.
    auto stretch = [&](FrameSpan& span) {
        if (span.first == 1 && span.last == baseFrames) span.last = symbol.frameCount;
    };
    for (Shape& shape : symbol.shapes) stretch(shape.frames);
    for (TextFieldDef& field : symbol.texts) stretch(field.frames);
    for (Placement& placement : symbol.placements) stretch(placement.frames);
}

// The base is copied whole, entries, labels and tags included, so the new symbol can change
// without touching it. Only symbols already added are found, so a base defined further on counts
// as unknown.
Symbol startSymbol(const ArtValue& value, const ArtLibrary& library) {
    auto base = value.find("extends");
    if (!base) return Symbol();
    const Symbol* found = library.find(base->text());
    if (!found)
        base->fail("unknown base symbol \"" + base->text() +
                   "\" (a base must come earlier: above in this file, or in a file sorted before)");
    return *found;
}

void readFrameCount(const ArtValue& value, Symbol& symbol) {
    auto frames = value.find("frames");
    if (!frames) return;
    // Taken before the count is overwritten, because the stretch compares spans with the base's
    // count, which is 1 for a symbol without a base.
    int baseFrames = symbol.frameCount;
    symbol.frameCount = frames->wholeNumber();
    if (symbol.frameCount < 1) frames->fail("a symbol has at least 1 frame");
    stretchFullSpans(symbol, baseFrames);
}

// Labels add to the inherited ones; one with an inherited name moves that label to the new frame.
void readLabels(const ArtValue& value, Symbol& symbol) {
    auto labels = value.find("labels");
    if (!labels) return;
    for (const ArtValue& label : labels->members()) symbol.labels[label.key()] = label.wholeNumber();
}

// Starting at -1 makes an empty list give 0. Depths 0 and 4 give 5.
int depthAboveAll(const std::vector<Placement>& placements) {
    int top = -1;
    for (const Placement& placement : placements) top = std::max(top, placement.depth);
    return top + 1;
}

// Entries are appended to the inherited ones and replace none of them. The frame count must be
// final by now, since an entry without "frames" spans all of it.
void readEntries(const ArtValue& value, Symbol& symbol) {
    if (auto shapes = value.find("shapes"))
        for (const ArtValue& shape : shapes->elements()) symbol.shapes.push_back(readShape(shape, symbol.frameCount));
    if (auto texts = value.find("texts"))
        for (const ArtValue& text : texts->elements()) symbol.texts.push_back(readTextField(text, symbol.frameCount));
    if (auto children = value.find("children")) {
        // Worked out once, then counted up for each child, even one that sets its own depth:
        // starting from 5, a second child with depth 2 still leaves 7 for the third.
        int depth = depthAboveAll(symbol.placements);
        for (const ArtValue& child : children->elements())
            symbol.placements.push_back(readPlacement(child, symbol.frameCount, depth++));
    }
}

// Tags add to the base's, whereas a title band replaces the base's.
void readPromises(const ArtValue& value, Symbol& symbol) {
    if (auto tags = value.find("tags"))
        for (const ArtValue& tag : tags->elements()) {
            if (tag.text() != "clue" && tag.text() != "colour-clue")
                tag.fail("unknown tag \"" + tag.text() + "\" (use clue or colour-clue)");
            symbol.tags.push_back(tag.text());
        }
    if (auto band = value.find("titleBand")) {
        band->allowKeys({"at", "frames"});
        std::vector<float> box = band->require("at").numbers(4);
        symbol.titleBand = TitleBand{box[0], box[1], box[2], box[3], readFrameSpan(band->find("frames"), symbol.frameCount)};
    }
}

// Children are numbered in file order for messages, then sorted by depth.
void orderPlacements(std::vector<Placement>& placements) {
    for (std::size_t i = 0; i < placements.size(); ++i) placements[i].listIndex = int(i);
    // A stable sort keeps placements of equal depth in their order, inherited ones first.
    std::stable_sort(placements.begin(), placements.end(),
                     [](const Placement& a, const Placement& b) { return a.depth < b.depth; });
}

// The name is read first so that messages about the rest of the entry can carry it. The frame
// count comes before the entries, which depend on it, and the placements are ordered once the new
// ones have joined the inherited ones.
Symbol readSymbol(const ArtValue& entry, const std::string& fileName, const ArtLibrary& library) {
    ArtValue nameValue = entry.require("name");
    // Has to live as long as `value`, which refers to it for messages; no value read here leaves
    // the function.
    ArtSite site{fileName, nameValue.text()};
    if (site.symbol.empty()) nameValue.fail("a symbol needs a name");
    ArtValue value = entry.rootedAt(site);
    value.allowKeys({"name", "extends", "frames", "labels", "autoplay", "loop", "shapes", "texts", "children", "tags",
                     "titleBand"});

    Symbol symbol = startSymbol(value, library);
    // Set after startSymbol, whose copy still carries the base's name and file.
    symbol.name = site.symbol;
    symbol.sourceFile = fileName;
    readFrameCount(value, symbol);
    readLabels(value, symbol);
    if (auto autoplay = value.find("autoplay")) symbol.autoplay = autoplay->boolean();
    if (auto loop = value.find("loop")) symbol.loop = loop->boolean();
    readEntries(value, symbol);
    readPromises(value, symbol);
    orderPlacements(symbol.placements);
    // Caught here so that the message names the field and the earlier file; ArtLibrary::add would
    // throw a plain std::invalid_argument.
    if (const Symbol* earlier = library.find(symbol.name))
        value.require("name").fail("symbol is already defined in " + earlier->sourceFile);
    return symbol;
}

// Syntax errors are turned into ArtError, so callers meet the same type as for bad values. Symbol
// and field stay empty because nothing has been read yet.
JsonTree readDocument(const std::string& text, const std::string& fileName) {
    try {
        return JsonTree(text);
    } catch (const JsonSyntaxError& error) {
        throw ArtError(fileName, "", "", error.what());
    }
}

}  // namespace

void parseArtFile(const std::string& text, const std::string& fileName, ArtLibrary& library) {
    JsonTree doc = readDocument(text, fileName);
    ArtSite fileSite{fileName, ""};
    ArtValue root(doc, fileSite);
    root.allowKeys({"symbols"});
    ArtValue symbols = root.require("symbols");
    // Each symbol is added before the next is read, which lets a later entry extend it. If an
    // entry fails, the ones before it stay in the library.
    for (const ArtValue& entry : symbols.elements()) library.add(readSymbol(entry, fileName, library));
}

}  // namespace rt
