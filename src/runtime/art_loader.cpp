/*
 * Finds the art files below a folder, reads each into memory and has parseArtFile merge them one
 * by one into a single library, which goes to checkArtLibrary once all are in. Failures raised
 * here are ArtErrors whose text is put together from file, symbol, field and problem. Path order
 * matters, since a symbol can extend only one that is already in the library.
 */
#include "runtime/art_loader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace rt {

namespace {

// Empty parts are left out, so a failure of the file as a whole reads "art/rooms.json: cannot be
// read".
std::string composeMessage(const std::string& file, const std::string& symbol, const std::string& field,
                           const std::string& problem) {
    std::string message = file + ": ";
    if (!symbol.empty()) message += "symbol \"" + symbol + "\": ";
    if (!field.empty()) message += "field \"" + field + "\": ";
    return message + problem;
}

std::vector<std::filesystem::path> artFilesBelow(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration promises no order, and startSymbol finds only bases that were read
    // before.
    std::sort(files.begin(), files.end());
    return files;
}

std::string readWholeFile(const std::filesystem::path& path, const std::string& fileName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError(fileName, "", "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Names in messages start at the art folder itself, e.g. "art/rooms.json".
std::string displayName(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::filesystem::path base = folder.lexically_normal();
    // A trailing slash leaves the filename empty: "assets/art/" steps up to "assets/art", whose
    // filename is "art".
    if (base.filename().empty()) base = base.parent_path();
    return (base.filename() / file.lexically_relative(folder)).generic_string();
}

}  // namespace

// The base class is initialised first, so the message is composed before the strings are moved
// from.
ArtError::ArtError(std::string file, std::string symbol, std::string field, const std::string& problem)
    : std::runtime_error(composeMessage(file, symbol, field, problem)),
      file_(std::move(file)),
      symbol_(std::move(symbol)),
      field_(std::move(field)) {}

ArtLibrary loadArtLibrary(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw ArtError(folder.generic_string(), "", "", "is not a folder");
    ArtLibrary library;
    for (const auto& path : artFilesBelow(folder)) {
        std::string fileName = displayName(folder, path);
        parseArtFile(readWholeFile(path, fileName), fileName, library);
    }
    checkArtLibrary(library);
    return library;
}

}  // namespace rt
