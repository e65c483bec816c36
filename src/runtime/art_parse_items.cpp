/*
 * Turns single entries of a symbol's JSON into shapes, text fields and placements. The readers for
 * these three first refuse unknown keys, then fill a struct whose defaults stand for what the
 * entry leaves out, handing nested values to smaller readers. An entry without "frames" gets the
 * whole frame count passed in, so the caller must have settled that count. Bad input ends in
 * `fail` on the value at fault, which throws, so no half-read entry is returned.
 */
#include "runtime/art_parse_items.h"

#include <array>

namespace rt {

namespace {

// Nothing is returned after the last line because `fail` is [[noreturn]]; readMaterial relies on
// the same.
TextAlign readAlign(const ArtValue& value) {
    const std::string& text = value.text();
    if (text == "left") return TextAlign::Left;
    if (text == "center") return TextAlign::Center;
    if (text == "right") return TextAlign::Right;
    value.fail("unknown alignment \"" + text + "\" (use left, center or right)");
}

void readBox(const ArtValue& value, float& x, float& y, float& w, float& h) {
    std::vector<float> box = value.numbers(4);
    x = box[0], y = box[1], w = box[2], h = box[3];
}

// Where each colour of a gradient lies, 0..1 along it: as given in "stops",
// else evenly spaced.
std::vector<float> stopPlaces(const ArtValue& value, std::size_t count) {
    std::vector<float> places;
    if (auto stops = value.find("stops")) {
        places = stops->numbers(count);
        // Equal neighbours pass: 0.2, 0.2, 0.9 is accepted, while 0.5, 0.4 fails.
        for (std::size_t i = 0; i < count; ++i)
            if (places[i] < 0 || places[i] > 1 || (i > 0 && places[i] < places[i - 1]))
                stops->fail("stops rise from 0 to 1, one for each colour");
        return places;
    }
    // readStops has made sure of at least two colours, so the divisor is never zero. Three colours
    // lie at 0, 0.5 and 1.
    for (std::size_t i = 0; i < count; ++i) places.push_back(static_cast<float>(i) / static_cast<float>(count - 1));
    return places;
}

// Colours before the first stop are the first colour, after the last the
// last: the ends are moved to 0 and 1 by repeating them.
void readStops(const ArtValue& value, Gradient& g) {
    // Kept in a variable because the elements refer back to it for their field paths and must not
    // outlive it.
    ArtValue colors = value.require("colors");
    std::vector<ArtValue> given = colors.elements();
    if (given.size() < 2) colors.fail("a gradient takes two colours or more");
    std::vector<float> places = stopPlaces(value, given.size());
    g.start = given.front().color();
    g.end = given.back().color();
    // Colours A, B, C at 0.2, 0.5, 0.9 give start A, end C and all three in `between`, at their
    // own places. With the outer stops at 0 and 1 only B goes in. Pushing first, middle, last
    // keeps `between` in increasing order.
    if (places.front() > 0) g.between.push_back({places.front(), g.start});
    for (std::size_t i = 1; i + 1 < given.size(); ++i) g.between.push_back({places[i], given[i].color()});
    if (places.back() < 1) g.between.push_back({places.back(), g.end});
}

// "center" alone decides for the radial form. Each branch allows only its own keys, so "center"
// together with "from" fails instead of one being ignored.
Gradient readGradient(const ArtValue& value) {
    Gradient g;
    if (value.has("center")) {
        value.allowKeys({"center", "radius", "colors", "stops"});
        std::vector<float> centre = value.require("center").numbers(2);
        // The lower bound keeps the circle from shrinking to a point.
        float radius = value.require("radius").numberWithin(0.001f, 1e9f);
        g.radial = true;
        g.from = {centre[0], centre[1]};
        // The circle is stored through one point on it, straight to the side of the centre: centre
        // 50, 40 and radius 30 give 80, 40.
        g.to = {centre[0] + radius, centre[1]};
    } else {
        value.allowKeys({"from", "to", "colors", "stops"});
        std::vector<float> from = value.require("from").numbers(2);
        std::vector<float> to = value.require("to").numbers(2);
        g.from = {from[0], from[1]};
        g.to = {to[0], to[1]};
    }
    readStops(value, g);
    return g;
}

DropShadow readShadow(const ArtValue& value) {
    value.allowKeys({"offset", "blur", "color"});
    // An empty object is already a full shadow: offset 4, 6, blur 8 and black at alpha 80 of 255.
    // Each key given replaces only its own part.
    DropShadow shadow{4, 6, 8, {0, 0, 0, 80}};
    if (auto offset = value.find("offset")) {
        std::vector<float> d = offset->numbers(2);
        shadow.dx = d[0], shadow.dy = d[1];
    }
    if (auto blur = value.find("blur")) shadow.blur = blur->numberWithin(0, 200);
    if (auto color = value.find("color")) shadow.color = color->color();
    return shadow;
}

// Material::None has no name here; a shape gets it by leaving the key out.
Material readMaterial(const ArtValue& value) {
    const std::string& name = value.text();
    if (name == "wood") return Material::Wood;
    if (name == "wood-down") return Material::WoodDown;
    if (name == "metal") return Material::Metal;
    if (name == "glass") return Material::Glass;
    if (name == "plaster") return Material::Plaster;
    value.fail("unknown material \"" + name + "\" (use wood, wood-down, metal, glass or plaster)");
}

struct KindKey {
    const char* key;
    ShapeKind kind;
};
// Ties each kind's JSON key to its enum value. A new kind also needs its key in the list
// shapeKindOf allows and a case in readGeometry.
constexpr std::array<KindKey, 6> kKindKeys{{{"rect", ShapeKind::Rect},
                                             {"roundrect", ShapeKind::RoundRect},
                                             {"ellipse", ShapeKind::Ellipse},
                                             {"polygon", ShapeKind::Polygon},
                                             {"line", ShapeKind::Line},
                                             {"text", ShapeKind::Text}}};

// The result refers into the static table, so it stays valid after the call; readShape uses its
// key to fetch the geometry.
const KindKey& shapeKindOf(const ArtValue& value) {
    value.allowKeys({"rect", "roundrect", "ellipse", "polygon", "line", "text", "at", "size", "bold", "align",
                     "fill", "stroke", "width", "gradient", "frames", "alpha", "shadow", "material"});
    const KindKey* found = nullptr;
    // The scan goes on after a match in order to catch a second kind: "rect" beside "line" fails
    // and names both.
    for (const KindKey& candidate : kKindKeys) {
        if (!value.has(candidate.key)) continue;
        if (found) value.fail(std::string("a shape has one kind, found both \"") + found->key + "\" and \"" +
                              candidate.key + "\"");
        found = &candidate;
    }
    if (!found) value.fail("a shape needs one of rect, roundrect, ellipse, polygon, line, text");
    return *found;
}

// `shape.kind` must be set before the call, as it decides how many numbers or points the value has
// to hold.
void readGeometry(const ArtValue& geometry, Shape& shape) {
    switch (shape.kind) {
        case ShapeKind::Rect: readBox(geometry, shape.x, shape.y, shape.w, shape.h); break;
        case ShapeKind::RoundRect: {
            std::vector<float> box = geometry.numbers(5);
            shape.x = box[0], shape.y = box[1], shape.w = box[2], shape.h = box[3], shape.radius = box[4];
            break;
        }
        case ShapeKind::Ellipse: {
            std::vector<float> e = geometry.numbers(4);
            // An ellipse is given as centre and radii but stored as its box: 100, 50, 30, 20
            // becomes x 70, y 30, w 60, h 40.
            shape.x = e[0] - e[2], shape.y = e[1] - e[3], shape.w = 2 * e[2], shape.h = 2 * e[3];
            break;
        }
        case ShapeKind::Polygon: shape.points = geometry.points(3); break;
        case ShapeKind::Line: shape.points = geometry.points(2); break;
        // For text the value is just the string; its box comes from "at" in readTextLook.
        case ShapeKind::Text: shape.text = geometry.text(); break;
    }
}

// Only the box is required. Size, weight and alignment keep the defaults of Shape when left out.
void readTextLook(const ArtValue& value, Shape& shape) {
    readBox(value.require("at"), shape.x, shape.y, shape.w, shape.h);
    if (auto size = value.find("size")) shape.fontSize = size->number();
    if (auto bold = value.find("bold")) shape.bold = bold->boolean();
    if (auto align = value.find("align")) shape.align = readAlign(*align);
}

// shapeKindOf lets these keys through for all kinds, so they are refused here once the kind is
// known, with the message pointing at the key itself.
void rejectTextKeys(const ArtValue& value) {
    for (const char* key : {"at", "size", "bold", "align"})
        if (auto found = value.find(key)) found->fail("only text shapes take this key");
}

// Serves both keyframes and a placement's shorthand. A key that is absent leaves its optional
// empty, which applyKey takes as "keep the value so far". The callers decide which keys may
// appear: "at" belongs to the shorthand, "x" and "y" to keyframes.
void readKeyValues(const ArtValue& value, Keyframe& key) {
    if (auto at = value.find("at")) {
        std::vector<float> xy = at->numbers(2);
        key.x = xy[0], key.y = xy[1];
    }
    if (auto x = value.find("x")) key.x = x->number();
    if (auto y = value.find("y")) key.y = y->number();
    // Read before the single axes so that they can override it: scale 2 with scaleX 3 gives 3
    // across and 2 down.
    if (auto scale = value.find("scale")) key.scaleX = key.scaleY = scale->number();
    if (auto scaleX = value.find("scaleX")) key.scaleX = scaleX->number();
    if (auto scaleY = value.find("scaleY")) key.scaleY = scaleY->number();
    if (auto rotation = value.find("rotation")) key.rotation = rotation->number();
    if (auto alpha = value.find("alpha")) key.alpha = alpha->numberWithin(0, 1);
    if (auto visible = value.find("visible")) key.visible = visible->boolean();
}

Keyframe readKeyframe(const ArtValue& value) {
    value.allowKeys({"frame", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible"});
    Keyframe key;
    key.frame = value.require("frame").wholeNumber();
    readKeyValues(value, key);
    return key;
}

// Keys stay in file order, which is the order transformAt walks them in.
std::vector<Keyframe> readKeyList(const ArtValue& keys) {
    std::vector<Keyframe> out;
    for (const ArtValue& key : keys.elements()) out.push_back(readKeyframe(key));
    return out;
}

// "x" and "y" are not listed because readPlacement's allowed keys already refuse them.
void rejectShorthand(const ArtValue& value) {
    for (const char* key : {"at", "scale", "scaleX", "scaleY", "rotation", "alpha", "visible"})
        if (auto found = value.find(key)) found->fail("give the transform either in \"keys\" or as shorthand, not both");
}

}  // namespace

// A single number such as 7 means the span 7..7. Only the form of the value is checked here, not
// whether the frames are in order or within the count.
FrameSpan readFrameSpan(const std::optional<ArtValue>& value, int frameCount) {
    if (!value) return {1, frameCount};
    if (value->isWholeNumber()) return {value->wholeNumber(), value->wholeNumber()};
    if (!value->isArray()) value->fail("expected a frame number or [first, last]");
    std::vector<ArtValue> ends = value->elements();
    if (ends.size() != 2) value->fail("expected a frame number or [first, last]");
    return {ends[0].wholeNumber(), ends[1].wholeNumber()};
}

Shape readShape(const ArtValue& value, int frameCount) {
    // The kind comes first because it names the key that holds the geometry and settles whether
    // text keys are required or refused.
    const KindKey& kind = shapeKindOf(value);
    Shape shape;
    shape.kind = kind.kind;
    readGeometry(value.require(kind.key), shape);
    if (shape.kind == ShapeKind::Text) readTextLook(value, shape);
    else rejectTextKeys(value);
    shape.frames = readFrameSpan(value.find("frames"), frameCount);
    if (auto fill = value.find("fill")) shape.fill = fill->color();
    if (auto stroke = value.find("stroke")) shape.stroke = stroke->color();
    if (auto width = value.find("width")) shape.strokeWidth = width->number();
    if (auto gradient = value.find("gradient")) shape.gradient = readGradient(*gradient);
    if (auto alpha = value.find("alpha")) shape.alpha = alpha->numberWithin(0, 1);
    if (auto shadow = value.find("shadow")) shape.shadow = readShadow(*shadow);
    if (auto material = value.find("material")) shape.material = readMaterial(*material);
    // Tested once both have been read, so a malformed shadow or unknown material is reported as
    // such even on a text shape. An absent material is None and passes.
    if (shape.kind == ShapeKind::Text && (shape.shadow || shape.material != Material::None))
        value.fail("text shapes take neither shadow nor material");
    return shape;
}

// Name and box are required, and an empty name is refused as well as a missing one. The rest falls
// back to the defaults of TextFieldDef.
TextFieldDef readTextField(const ArtValue& value, int frameCount) {
    value.allowKeys({"field", "at", "size", "bold", "color", "align", "text", "frames"});
    TextFieldDef field;
    field.name = value.require("field").text();
    if (field.name.empty()) value.require("field").fail("a text field needs an instance name");
    readBox(value.require("at"), field.x, field.y, field.w, field.h);
    field.frames = readFrameSpan(value.find("frames"), frameCount);
    if (auto size = value.find("size")) field.fontSize = size->number();
    if (auto bold = value.find("bold")) field.bold = bold->boolean();
    if (auto color = value.find("color")) field.color = color->color();
    if (auto align = value.find("align")) field.align = readAlign(*align);
    if (auto text = value.find("text")) field.text = text->text();
    return field;
}

namespace {

// Text and arrays are told apart by their JSON type; whatever is left is read as a number. An
// array may hold only texts, and an empty one gives an empty list.
ComponentParam readParam(const ArtValue& value) {
    if (value.isText()) return value.text();
    if (!value.isArray()) return double(value.number());
    std::vector<std::string> texts;
    for (const ArtValue& element : value.elements()) texts.push_back(element.text());
    return texts;
}

std::map<std::string, ComponentParam> readParams(const ArtValue& value) {
    std::map<std::string, ComponentParam> params;
    // Parameter names are free, so there is no list of allowed keys as in the other readers.
    for (const ArtValue& member : value.members()) params[member.key()] = readParam(member);
    return params;
}

}  // namespace

// The placed symbol is kept as a name and not looked up, so unlike a base it may be defined
// further on or in another file. The default depth comes from the caller and puts the child above
// those before it unless "depth" says otherwise.
Placement readPlacement(const ArtValue& value, int frameCount, int defaultDepth) {
    value.allowKeys({"name", "symbol", "frames", "depth", "keys", "at", "scale", "scaleX", "scaleY", "rotation",
                     "alpha", "visible", "params"});
    Placement placement;
    placement.symbol = value.require("symbol").text();
    if (auto name = value.find("name")) placement.name = name->text();
    placement.frames = readFrameSpan(value.find("frames"), frameCount);
    placement.depth = defaultDepth;
    if (auto depth = value.find("depth")) placement.depth = depth->wholeNumber();
    if (auto params = value.find("params")) placement.params = readParams(*params);
    if (auto keys = value.find("keys")) {
        // Refused before the keys are read, so a transform has a single source.
        rejectShorthand(value);
        placement.keys = readKeyList(*keys);
        return placement;
    }
    // Shorthand becomes one keyframe on the placement's first frame, so "frames" has to be read
    // before this, and animated() stays false. With no shorthand at all the key is still added,
    // empty, and gives the default transform.
    Keyframe key;
    key.frame = placement.frames.first;
    readKeyValues(value, key);
    placement.keys.push_back(key);
    return placement;
}

}  // namespace rt
