#pragma once
// Loads and checks the art library: every *.json file of a folder (comments
// allowed), merged into one library. A broken file throws ArtError naming the
// file, the symbol and the field at fault.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/art_model.h"

namespace rt {

class ArtError : public std::runtime_error {
public:
    ArtError(std::string file, std::string symbol, std::string field, const std::string& problem);
    const std::string& file() const { return file_; }
    const std::string& symbol() const { return symbol_; }
    const std::string& field() const { return field_; }

private:
    std::string file_, symbol_, field_;
};

// Parses one art file's text into `library`; `fileName` is used in messages.
void parseArtFile(const std::string& text, const std::string& fileName, ArtLibrary& library);

// Checks cross-references once every file is in: placed symbols exist, spans
// and labels lie within the frame counts, instance names are unique per frame.
void checkArtLibrary(const ArtLibrary& library);

// Loads every *.json below `folder` (sorted by path), then checks the whole.
ArtLibrary loadArtLibrary(const std::filesystem::path& folder);

}  // namespace rt
