#pragma once

#include <SDL_surface.h>

#include <memory>
#include <optional>

#include "Engine/render/Image.h"

namespace engine {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// A copy of a surface of any pixel format. One that is in the image's format already is copied only once, which for a
// backdrop saves a good part of its decoding.
inline std::optional<Image> imageOf(SDL_Surface* surface) {
  Surface converted;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    surface = converted.get();
  }
  if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;
  Image image;
  image.width = surface->w;
  image.height = surface->h;
  image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
  for (int row = 0; row < image.height; ++row) {
    const auto* source = reinterpret_cast<const Color*>(static_cast<const char*>(surface->pixels) +
                                                        static_cast<size_t>(row) * surface->pitch);
    image.pixels.insert(image.pixels.end(), source, source + image.width);
  }
  return image;
}

}  // namespace engine
