#pragma once

#include <span>

#include "catalogue/Catalogue.h"
#include "drawing/Image.h"

namespace paint {

// Paints layers over each other. A picture of width 0 is as wide as what is painted on it.
Image paintPicture(Size size, std::span<const Layer> layers);

}  // namespace paint
