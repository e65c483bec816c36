#pragma once
// Draws the renderer's text with SDL2_ttf: each distinct text is rendered
// once per size and colour into a texture, and drawn through the clip's
// transform by a software renderer on the pixels drawn into. Textures not
// drawn for a while are freed.

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl_media/font_files.h"
#include "platform/sdl_media/pixel_surface.h"
#include "render/text_painter.h"
#include "runtime/geometry.h"

typedef struct _TTF_Font TTF_Font;

namespace sdl {

class TextPainter final : public render::TextPainter {
public:
    // Throws std::runtime_error when SDL_ttf cannot start or a font cannot be opened.
    explicit TextPainter(FontFiles fonts);
    ~TextPainter() override;
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void draw(const render::TextBlock& block, const rt::Matrix& toScreen, const render::Paint& paint,
              render::Pixels& target) override;
    // Frees textures unused for a few seconds.
    void endFrame() override;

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
    int wrapWidth(const render::TextBlock& block, TTF_Font* font, float pixelScale) const;
    // Draws into `pixels` from now on, within their clip; false when SDL cannot.
    bool drawInto(render::Pixels& pixels);
    void dropTextures();
    const Rendered* rendered(const Key& key);
    void copyUpright(const Rendered& r, const rt::Matrix& m, rt::Point from, rt::Point to, Uint8 alpha);
    void drawQuad(const Rendered& r, const rt::Matrix& m, rt::Point from, rt::Point to, Uint8 alpha);

    // SDL_ttf, started for the painter's life; it outlives the fonts, which
    // close themselves, so a constructor that fails half-way leaks nothing.
    struct TtfSession {
        TtfSession();
        ~TtfSession();
        TtfSession(const TtfSession&) = delete;
        TtfSession& operator=(const TtfSession&) = delete;
    };
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    TtfSession ttf_;
    FontFiles files_;
    std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    // The pixels drawn into and a renderer on them; the textures are its.
    std::unique_ptr<PixelSurface> target_;
    SDL_Renderer* renderer_ = nullptr;
    std::map<Key, Rendered> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace sdl
