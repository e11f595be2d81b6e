#pragma once

#include <SDL_surface.h>

#include <cstring>
#include <memory>
#include <optional>

#include "Engine/render/Image.h"

namespace engine {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// A copy of a surface of any pixel format.
inline std::optional<Image> imageOf(SDL_Surface* surface) {
  const Surface converted(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted || converted->w == 0 || converted->h == 0) return std::nullopt;
  Image image(converted->w, converted->h);
  for (int row = 0; row < image.height; ++row) {
    const char* source = static_cast<const char*>(converted->pixels) + static_cast<size_t>(row) * converted->pitch;
    std::memcpy(&image.at(0, row), source, image.width * sizeof(Color));
  }
  return image;
}

}  // namespace engine
