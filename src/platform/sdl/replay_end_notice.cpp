/*
 * Paints a black strip with one centred line of text along the bottom of the surface, starting
 * SDL_ttf for this one drawing and shutting it down again afterwards.
 */
#include "platform/sdl/replay_end_notice.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

void showReplayEndNotice(SDL_Surface* screen, const sdl::FontFiles& fonts) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    // A thirtieth of the surface's height, but at least 12: a height of 600 gives 20, a height of
    // 300 gives 12 rather than 10.
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(TTF_OpenFont(fonts.bold.c_str(), std::max(12, screen->h / 30)),
                                                        TTF_CloseFont);
    if (!font) {
        TTF_Quit();
        throw std::runtime_error("cannot open font " + fonts.bold.string() + ": " + TTF_GetError());
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(font.get(), kReplayEndText, SDL_Color{255, 255, 255, 255});
    if (text) {
        // Text 20 high on a 600 high surface gets a strip from 560 down, with its top at 570: half
        // its height is left free above and below.
        const int strip = text->h * 2;
        SDL_Rect band{0, screen->h - strip, screen->w, strip};
        SDL_FillRect(screen, &band, SDL_MapRGB(screen->format, 0, 0, 0));
        SDL_Rect at{(screen->w - text->w) / 2, screen->h - strip + text->h / 2, text->w, text->h};
        SDL_BlitSurface(text, nullptr, screen, &at);
        SDL_FreeSurface(text);
    }
    // The font has to be closed while SDL_ttf still runs; left to the end of the scope, it would
    // be closed after TTF_Quit.
    font.reset();
    TTF_Quit();
}

}  // namespace desktop
