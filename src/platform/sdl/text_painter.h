#pragma once
// Draws text with SDL2_ttf: each distinct text is rendered once per size and
// colour into a texture, and drawn through the clip's transform. Textures
// not drawn for a while are freed.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "render/draw_list.h"
#include "platform/sdl/font_files.h"
#include "render/paint.h"
#include "runtime/geometry.h"

typedef struct _TTF_Font TTF_Font;

namespace desktop {

// A text in its box, as a static text shape or a text field gives it.
struct TextBlock {
    const std::string& text;
    float x, y, w, h;
    float size;
    bool bold;
    rt::TextAlign align;
    rt::Color color;
};

class TextPainter {
public:
    // Throws std::runtime_error when SDL_ttf cannot start or a font cannot be opened.
    TextPainter(SDL_Renderer* renderer, FontFiles fonts);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void draw(const TextBlock& block, const rt::Matrix& toScreen, const render::Paint& paint);
    // Call once per drawn frame; frees textures unused for a few seconds.
    void endFrame();

private:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    // text, pixel size, bold, wrap width in pixels (0: one line), alignment,
    // colour as 0xRRGGBB
    using Key = std::tuple<std::string, int, bool, int, int, std::uint32_t>;

    TTF_Font* font(int pixels, bool bold);
    int wrapWidth(const TextBlock& block, TTF_Font* font, float pixelScale) const;
    const Rendered* rendered(const Key& key);
    void copyUpright(const Rendered& r, const rt::Matrix& m, rt::Point from, rt::Point to, Uint8 alpha);
    void drawQuad(const Rendered& r, const rt::Matrix& m, rt::Point from, rt::Point to, Uint8 alpha);

    SDL_Renderer* renderer_;
    FontFiles files_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Rendered> textures_;
    render::DrawList quad_;
    std::uint64_t frame_ = 0;
};

}  // namespace desktop
