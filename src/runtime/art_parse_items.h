#pragma once
// Reads the entries of a symbol in an art file: shapes, text fields and child
// placements. Spans left out cover all `frameCount` frames of the symbol.

#include "runtime/art_json_reader.h"
#include "runtime/art_model.h"

namespace rt {

FrameSpan readFrameSpan(const std::optional<ArtValue>& value, int frameCount);
Shape readShape(const ArtValue& value, int frameCount);
TextFieldDef readTextField(const ArtValue& value, int frameCount);
Placement readPlacement(const ArtValue& value, int frameCount, int defaultDepth);

}  // namespace rt
