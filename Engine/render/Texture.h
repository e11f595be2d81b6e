#pragma once

#include <optional>
#include <string>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Engine/render/Image.h"

namespace engine {

// A picture that can be drawn. It reaches OpenGL only when it is first drawn, and a file is not decoded before that.
class Texture : public Ref {
 public:
  explicit Texture(Image image, float pixelsPerUnit = 1, std::string name = {});
  Texture(std::string fullPath, Size pixelSize, float pixelsPerUnit, std::string name);
  ~Texture() override;

  // An autoreleased texture of a picture file's bytes, or null when they are none.
  static Texture* fromBytes(std::string_view bytes, std::string name = {});

  // The path that it was asked for by.
  const std::string& name() const { return name_; }
  // In units.
  Size size() const { return pixelSize_ / pixelsPerUnit_; }
  Size pixelSize() const { return pixelSize_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

  // Binds the texture, uploading it if need be. `shrunk` asks for smoothing fit for a fraction of its size.
  void bind(bool shrunk = false);
  // Known once it has been bound.
  bool isOpaque() const { return opaque_; }
  // Replaces a part, given by its top-left pixel, with an image whose colours are multiplied by their alpha.
  void update(int column, int row, const Image& premultiplied);

 private:
  void upload();

  std::string name_;
  std::string fullPath_;
  std::optional<Image> image_;
  Size pixelSize_;
  float pixelsPerUnit_;
  unsigned handle_ = 0;
  int context_ = 0;
  bool opaque_ = false;
  bool hasMipmaps_ = false;
  bool usesMipmaps_ = false;
};

}  // namespace engine
