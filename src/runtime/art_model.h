#pragma once
// The art library as loaded from art/: symbols with frames, labels, shapes,
// text fields and a timeline of child placements. Plain data, no behaviour.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace rt {

constexpr int kStageWidth = 960;
constexpr int kStageHeight = 640;
constexpr int kFrameRate = 30;

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

struct Point {
    float x = 0, y = 0;
};

// Inclusive range of frames, numbered from 1.
struct FrameSpan {
    int first = 1;
    int last = 1;
    bool contains(int frame) const { return frame >= first && frame <= last; }
};

// A colour between the two ends of a gradient, `at` 0..1 along it.
struct GradientStop {
    float at = 0;
    Color color;
};

// Linear: colours along the line from `from` to `to`. Radial: colours
// outwards from the centre `from` to the circle through `to`.
struct Gradient {
    Point from;   // local coordinates of the first colour
    Point to;     // local coordinates of the last colour
    Color start;
    Color end;
    std::vector<GradientStop> between;  // in increasing `at`
    bool radial = false;
};

// A blurred, darker copy of a shape's outline drawn below it, offset.
struct DropShadow {
    float dx = 0, dy = 0;
    float blur = 0;  // width of the soft edge, local units
    Color color;
};

// A texture laid over a shape's fill, inside its outline.
enum class Material { None, Wood, WoodDown, Metal, Glass, Plaster };

enum class ShapeKind { Rect, RoundRect, Ellipse, Polygon, Line, Text };
enum class TextAlign { Left, Center, Right };

struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    FrameSpan frames;
    // Rect, RoundRect, Ellipse, Text: the box. Ellipse fills the box.
    float x = 0, y = 0, w = 0, h = 0;
    float radius = 0;              // RoundRect corner radius
    std::vector<Point> points;     // Polygon (closed), Line (open polyline)
    std::optional<Color> fill;
    std::optional<Gradient> gradient;  // replaces fill when present
    std::optional<DropShadow> shadow;
    Material material = Material::None;
    std::optional<Color> stroke;
    float strokeWidth = 1;
    float alpha = 1;               // multiplies the colours' own alpha
    // Static text
    std::string text;
    float fontSize = 16;
    bool bold = false;
    TextAlign align = TextAlign::Left;
};

// A dynamic text field: instance-named, its content set by code.
struct TextFieldDef {
    std::string name;
    FrameSpan frames;
    float x = 0, y = 0, w = 100, h = 20;
    float fontSize = 16;
    bool bold = false;
    Color color;
    TextAlign align = TextAlign::Left;
    std::string text;  // initial content
};

// One transform keyframe of a placement. Absent values carry over from the
// previous keyframe (or the defaults for the first one).
struct Keyframe {
    int frame = 1;
    std::optional<float> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;
};

struct Transform {
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
};

// A parameter the art sets on a placed component: a number, a text or a
// list of texts.
using ComponentParam = std::variant<double, std::string, std::vector<std::string>>;

struct Placement {
    std::string name;    // instance name; unique among placements on one frame
    std::string symbol;  // name of the placed symbol
    FrameSpan frames;
    int depth = 0;       // higher is drawn above
    std::vector<Keyframe> keys;  // sorted by frame; at least one
    int listIndex = -1;  // position in the art file's "children" list, for messages
    std::map<std::string, ComponentParam> params;  // set by the art for the placed clip's class

    // With two or more keyframes the placement is animated: every frame
    // change sets its transform. With one, code owns it after creation.
    bool animated() const { return keys.size() > 1; }
    Transform transformAt(int frame) const;
};

// The band of a close-up where its title stands, on some of its frames.
struct TitleBand {
    float x = 0, y = 0, w = 0, h = 0;
    FrameSpan frames;
};

struct Symbol {
    std::string name;     // linkage name; clip classes bind to it
    std::string sourceFile;  // art file it came from, for messages
    int frameCount = 1;
    std::map<std::string, int> labels;  // label -> frame
    std::vector<Shape> shapes;
    std::vector<TextFieldDef> texts;
    std::vector<Placement> placements;  // sorted by depth
    bool autoplay = false;  // art-only clips: start playing when created
    bool loop = true;       // false: a playing clip stops on its last frame
    // What the art promises about itself, checked by the house rules:
    // "clue" (its text is large enough to read), "colour-clue" (each colour
    // also carries its mark).
    std::vector<std::string> tags;
    std::optional<TitleBand> titleBand;

    std::optional<int> frameOfLabel(const std::string& label) const;
    // Label of `frame`, or of the nearest labelled frame before it; "" if none.
    std::string labelAt(int frame) const;
};

class ArtLibrary {
public:
    const Symbol* find(const std::string& name) const;
    Symbol& add(Symbol symbol);
    std::size_t size() const { return symbols_.size(); }
    const std::unordered_map<std::string, std::unique_ptr<Symbol>>& all() const { return symbols_; }

private:
    // Symbols are held by pointer so references stay valid as the map grows.
    std::unordered_map<std::string, std::unique_ptr<Symbol>> symbols_;
};

}  // namespace rt
