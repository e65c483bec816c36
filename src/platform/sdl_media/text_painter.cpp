/*
 * Turns text blocks into cached textures and puts them into the renderer's pixels. For each block,
 * draw works out the size in screen pixels, has drawInto point the SDL renderer at the target,
 * gets a texture from rendered, and places it with copyUpright or drawQuad. The textures belong to
 * the current renderer, so a change of target empties the cache. Each call of endFrame advances
 * the frame count by which unused textures age.
 */
#include "platform/sdl_media/text_painter.h"

#include <SDL_ttf.h>

#include <cmath>
#include <stdexcept>

namespace sdl {

namespace {

constexpr float kGutter = 2;               // space between a text box's edge and its text
constexpr std::uint64_t kKeepFrames = 180;  // frames an unused texture survives

int ttfAlign(rt::TextAlign align) {
    switch (align) {
        case rt::TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case rt::TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case rt::TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

// The left edge of the text in local units, where width is the text's own width. For a box at x
// 10, 100 wide, and text 40 wide: left gives 12, centre 40, right 68. Centring needs no gutter, as
// equal gutters on both sides cancel out.
float alignedLeft(const render::TextBlock& b, float width) {
    switch (b.align) {
        case rt::TextAlign::Left: return b.x + kGutter;
        case rt::TextAlign::Center: return b.x + (b.w - width) / 2;
        case rt::TextAlign::Right: return b.x + b.w - kGutter - width;
    }
    return b.x;
}

}  // namespace

TextPainter::TtfSession::TtfSession() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TextPainter::TtfSession::~TtfSession() { TTF_Quit(); }

void TextPainter::FontCloser::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

// Opening one size of each font here makes an unusable file fail at construction and not at some
// later draw; further sizes are opened on demand.
TextPainter::TextPainter(FontFiles fonts) : files_(std::move(fonts)) {
    font(16, false);
    font(16, true);
}

// Textures go before their renderer, and the renderer before the surface it draws on, which
// target_ frees after this body.
TextPainter::~TextPainter() {
    dropTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

// Each size and weight is opened once and stays open until the painter is destroyed. fonts_ keeps
// ownership, so callers must not close the font they get.
TTF_Font* TextPainter::font(int pixels, bool bold) {
    auto found = fonts_.find({pixels, bold});
    if (found != fonts_.end()) return found->second.get();
    const std::filesystem::path& file = bold ? files_.bold : files_.regular;
    TTF_Font* opened = TTF_OpenFont(file.c_str(), pixels);
    if (!opened) throw std::runtime_error("cannot open font " + file.string() + ": " + TTF_GetError());
    return fonts_.emplace(std::pair{pixels, bold}, opened).first->second.get();
}

// Text breaks into lines at newlines, and at the box's width when the box is
// tall enough for two lines; a one-line box keeps its text on one line.
int TextPainter::wrapWidth(const render::TextBlock& block, TTF_Font* f, float pixelScale) const {
    // With a line skip of 28 pixels and a scale of 1.5, a box 40 high has 60 pixels, at least 56,
    // and wraps; one 36 high has 54 and does not.
    bool multiline = block.text.find('\n') != std::string::npos ||
                     block.h * pixelScale >= 2.f * static_cast<float>(TTF_FontLineSkip(f));
    if (!multiline) return 0;
    // A box 100 wide at scale 1.5 wraps at (100 - 4) * 1.5 = 144 pixels. The minimum of 1 matters
    // because 0 means one line without wrapping.
    return std::max(1, static_cast<int>(std::lround((block.w - 2 * kGutter) * pixelScale)));
}

bool TextPainter::drawInto(render::Pixels& pixels) {
    if (!target_ || !target_->shows(pixels)) {
        dropTextures();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        // Cleared before the new surface is made: if that throws, the destructor must not destroy
        // the old renderer again.
        renderer_ = nullptr;
        target_ = std::make_unique<PixelSurface>(pixels);
        renderer_ = SDL_CreateSoftwareRenderer(target_->get());
    }
    if (!renderer_) return false;
    // Set on each call, since the clip can differ between two draws into the same pixels.
    const render::PixelRect& clip = pixels.clip();
    SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, clip == pixels.whole() ? nullptr : &rect);
    return true;
}

void TextPainter::dropTextures() {
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
}

// Needs a renderer, so drawInto must have succeeded first. The pointer returned stays good until
// dropTextures or endFrame removes the entry. A failure gives null and stores nothing, so the next
// draw tries again.
const TextPainter::Rendered* TextPainter::rendered(const Key& key) {
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        const auto& [text, pixels, bold, wrap, align, rgb] = key;
        TTF_Font* f = font(pixels, bold);
        // The alignment is a setting of the font, which is shared between blocks, so it is set
        // before each rendering.
        TTF_SetFontWrappedAlign(f, align);
        // The ink is opaque and the key holds no alpha, so text that fades keeps using one
        // texture; the alpha is applied when it is drawn.
        SDL_Color ink{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
        SDL_Surface* surface = wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), ink, static_cast<Uint32>(wrap))
                                        : TTF_RenderUTF8_Blended(f, text.c_str(), ink);
        if (!surface) return nullptr;
        Rendered entry{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, 0};
        SDL_FreeSurface(surface);
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        found = textures_.emplace(key, entry).first;
    }
    found->second.lastUsed = frame_;
    return &found->second;
}

void TextPainter::draw(const render::TextBlock& block, const rt::Matrix& m, const render::Paint& paint,
                       render::Pixels& target) {
    if (block.text.empty() || !drawInto(target)) return;
    // The length of (c, d) ignores turning and mirroring: c 0 and d -1.5 give 1.5, so size 20 is
    // set at 30 pixels. A different horizontal scale does not change the font size; it stretches
    // the texture when drawn.
    float pixelScale = std::sqrt(m.c * m.c + m.d * m.d);  // screen pixels per local unit, upwards
    int pixels = static_cast<int>(std::lround(block.size * pixelScale));
    // This also stops a scale of 0 before the divisions by pixelScale below.
    if (pixels < 1) return;
    TTF_Font* f = font(pixels, block.bold);
    int wrap = wrapWidth(block, f, pixelScale);
    rt::Color color = paint.apply(block.color);
    if (color.a == 0) return;
    std::uint32_t rgb = static_cast<std::uint32_t>(color.r) << 16 | static_cast<std::uint32_t>(color.g) << 8 | color.b;
    const Rendered* r = rendered({block.text, pixels, block.bold, wrap, ttfAlign(block.align), rgb});
    if (!r) return;
    // Back to local units, because the matrix scales the corners again: 90 pixels at scale 1.5 are
    // 60 units.
    float w = static_cast<float>(r->w) / pixelScale, h = static_cast<float>(r->h) / pixelScale;
    float left = alignedLeft(block, w), top = block.y + kGutter;
    // Without b and c the text is at most scaled, moved or mirrored; a quarter turn already needs
    // the quad.
    if (m.b == 0 && m.c == 0) copyUpright(*r, m, {left, top}, {left + w, top + h}, color.a);
    else drawQuad(*r, m, {left, top}, {left + w, top + h}, color.a);
    SDL_RenderFlush(renderer_);  // into the pixels, below what is drawn next
}

// Upright text is copied as a rectangle on whole pixels: sharp, and in
// software far faster than textured triangles.
void TextPainter::copyUpright(const Rendered& r, const rt::Matrix& m, rt::Point from, rt::Point to, Uint8 alpha) {
    rt::Point a = m.apply(from), b = m.apply(to);
    // Mirroring swaps the corners, so the smaller one is the origin and the flip below restores
    // the mirrored look. Both edges are rounded, not the width: 10.4 to 50.6 becomes x 10, width
    // 41.
    float x = std::round(std::min(a.x, b.x)), y = std::round(std::min(a.y, b.y));
    SDL_FRect dest{x, y, std::round(std::max(a.x, b.x)) - x, std::round(std::max(a.y, b.y)) - y};
    SDL_SetTextureAlphaMod(r.texture, alpha);
    SDL_RendererFlip flip = static_cast<SDL_RendererFlip>((m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d < 0 ? SDL_FLIP_VERTICAL : 0));
    SDL_RenderCopyExF(renderer_, r.texture, nullptr, &dest, 0, nullptr, flip);
}

// Turned text: a textured quad, made fainter through its vertices.
void TextPainter::drawQuad(const Rendered& r, const rt::Matrix& m, rt::Point from, rt::Point to, Uint8 alpha) {
    SDL_SetTextureAlphaMod(r.texture, 255);
    const rt::Point corners[4] = {from, {to.x, from.y}, to, {from.x, to.y}};
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        rt::Point p = m.apply(corners[i]);
        quad[i] = {{p.x, p.y}, {255, 255, 255, alpha}, uv[i]};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, r.texture, quad, 4, order, 6);
}

void TextPainter::endFrame() {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A texture last drawn in frame 10 survives while frame_ is up to 190 and is freed when it
        // reaches 191.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdl
