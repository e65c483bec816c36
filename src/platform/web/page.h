#pragma once
// What the game asks of the web page around it. The page (web/page.js)
// keeps the canvas, the notices and the browser's events; these calls reach it.

#include <cstdint>
#include <string>

namespace web {

// Copies a block of RGBA pixels onto the canvas at x, y.
void showPixels(const std::uint8_t* rgba, int x, int y, int width, int height);
// Opens an address of the site, or of the web, in a new tab; false when the
// browser would not (a blocked pop-up).
bool openInNewTab(const std::string& url);
// A site address ("pages/privacy.html") in full, from the page's own address.
std::string fullAddress(const std::string& address);
// The game said goodbye: the page shows its closing screen.
void showClosingScreen();
// The browser's word on the network: navigator.onLine.
bool browserOnline();
// Asks the screen to stay on (a wake lock, where the browser has one).
void keepScreenOn(bool on);
// Carries the saved games' folder to the browser's database; the page calls
// webPersisted when it is done.
void persistSaveFolder();
// The game has started and hears the page's calls from now on.
void gameStarted();
// The first picture is on the canvas: the page takes the loader away.
void firstPictureShown();

}  // namespace web
