#pragma once
// Where the program finds its art, its sounds and its own pages: the
// installed layout relative to the program (games/ beside share/sixrooms/,
// which holds the pages in pages/), else the build tree it was built in.

#include <filesystem>

namespace app {

struct DataFolders {
    std::filesystem::path art;     // the art library
    std::filesystem::path assets;  // the folder holding sounds/
    std::filesystem::path pages;   // walkthrough.html and privacy.html
};

DataFolders findDataFolders();

}  // namespace app
