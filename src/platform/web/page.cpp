/*
 * Bridges the C++ side to the browser through small JavaScript functions. The wrappers in
 * namespace web turn strings into C pointers and flags into ints, and turn the answers back.
 */
#include "platform/web/page.h"

#include <emscripten.h>

#include <array>

// Each call hands over to the page's object `SixRoomsPage` (web/page.js).

EM_JS(void, page_show_pixels, (const std::uint8_t* rgba, int x, int y, int width, int height),
      { SixRoomsPage.showPixels(HEAPU8.subarray(rgba, rgba + width * height * 4), x, y, width, height); });
EM_JS(int, page_open, (const char* url), { return SixRoomsPage.openInNewTab(UTF8ToString(url)) ? 1 : 0; });
// Writes the full address into `out` (cut at `size` bytes); returns its length.
EM_JS(int, page_full_address, (const char* address, char* out, int size), {
    const full = new URL(UTF8ToString(address), document.baseURI).href;
    stringToUTF8(full, out, size);
    return lengthBytesUTF8(full);
});
EM_JS(void, page_closing, (), { SixRoomsPage.showClosingScreen(); });
EM_JS(int, page_online, (), { return navigator.onLine ? 1 : 0; });
EM_JS(void, page_keep_on, (int on), { SixRoomsPage.keepScreenOn(!!on); });
EM_JS(void, page_persist, (), { SixRoomsPage.persistSaveFolder(); });
EM_JS(void, page_started, (), { SixRoomsPage.gameStarted(); });
EM_JS(void, page_first_picture, (), { SixRoomsPage.firstPictureShown(); });

namespace web {

// The page gets a view of the program's memory, not a copy: width * height * 4 bytes, so 24 for a
// 2 x 3 block. It must be done with them on return, because CanvasPicture refills the same buffer
// for the next block.
void showPixels(const std::uint8_t* rgba, int x, int y, int width, int height) {
    page_show_pixels(rgba, x, y, width, height);
}
bool openInNewTab(const std::string& url) { return page_open(url.c_str()) != 0; }
std::string fullAddress(const std::string& address) {
    std::array<char, 2048> full{};
    const int length = page_full_address(address.c_str(), full.data(), static_cast<int>(full.size()));
    // The length leaves out the closing zero byte, so 2047 still fits. From 2048 on the text in
    // the buffer was cut, and the address is returned as it was given.
    return length < static_cast<int>(full.size()) ? std::string(full.data(), length) : address;
}
void showClosingScreen() { page_closing(); }
// False means offline; true says just that the browser has a network connection, not that a site
// can be reached.
bool browserOnline() { return page_online() != 0; }
void keepScreenOn(bool on) { page_keep_on(on ? 1 : 0); }
void persistSaveFolder() { page_persist(); }
void gameStarted() { page_started(); }
void firstPictureShown() { page_first_picture(); }

}  // namespace web
