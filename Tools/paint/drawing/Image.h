#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "drawing/Geometry.h"

using cairo_surface_t = struct _cairo_surface;

namespace paint {

// Premultiplied ARGB pixels. Copies share them.
class Image {
 public:
  Image(int width, int height);
  explicit Image(Size units);

  // PNG or JPEG, by the path's extension.
  static Image load(const std::filesystem::path& path);
  void save(const std::filesystem::path& path) const;

  int width() const;
  int height() const;
  Size units() const { return {width() / kPixelsPerUnit, height() / kPixelsPerUnit}; }
  std::uint32_t* row(int y) const;
  cairo_surface_t* surface() const { return surface_.get(); }

  // The smallest box, in pixels, that holds all that is not transparent.
  Box inkBounds() const;
  Image cropped(const Box& pixels) const;
  void paste(const Image& other, int x, int y);

 private:
  std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace paint
