#pragma once
// What area a shape of the art covers, in its clip's own coordinates.

#include "runtime/art_model.h"
#include "runtime/geometry.h"

namespace rt {

bool shapeContains(const Shape& shape, Point p);
Box shapeBox(const Shape& shape);
bool textFieldContains(const TextFieldDef& field, Point p);

}  // namespace rt
