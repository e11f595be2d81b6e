#include "Engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/render/Renderer.h"

namespace engine {
namespace {

// Plain OpenGL ES 2 has mipmaps only for sides that are powers of two.
bool hasMipmapsOfAnySize() {
  static const bool has = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
  }();
  return has;
}

}  // namespace

Texture::Texture(Image image, float pixelsPerUnit, std::string name)
    : name_(std::move(name)),
      image_(std::move(image)),
      pixelSize_(image_->width, image_->height),
      pixelsPerUnit_(pixelsPerUnit) {}

Texture::Texture(std::string fullPath, Size pixelSize, float pixelsPerUnit, std::string name)
    : name_(std::move(name)), fullPath_(std::move(fullPath)), pixelSize_(pixelSize), pixelsPerUnit_(pixelsPerUnit) {}

Texture::~Texture() {
  if (handle_ && context_ == renderer().context()) glDeleteTextures(1, &handle_);
}

Texture* Texture::fromBytes(std::string_view bytes, std::string name) {
  std::optional<Image> image = Image::decode(bytes);
  return image ? make<Texture>(std::move(*image), 1.f, std::move(name)) : nullptr;
}

void Texture::bind(bool shrunk) {
  if (context_ == renderer().context()) {
    glBindTexture(GL_TEXTURE_2D, handle_);
  } else {
    upload();
  }
  shrunk = shrunk && hasMipmapsOfAnySize();
  if (shrunk && !std::exchange(hasMipmaps_, true)) glGenerateMipmap(GL_TEXTURE_2D);
  if (std::exchange(usesMipmaps_, shrunk) != shrunk) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  }
}

void Texture::update(int column, int row, const Image& premultiplied) {
  bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, premultiplied.width, premultiplied.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  premultiplied.pixels.data());
  opaque_ = hasMipmaps_ = false;
}

void Texture::upload() {
  std::optional<Image> image = std::exchange(image_, std::nullopt);
  if (!image) image = Image::decode(files::read(fullPath_).value_or(""));
  if (!image) {
    log::error("Cannot decode the picture %s", name_.c_str());
    image.emplace(1, 1);
  }
  image->premultiply();
  opaque_ = std::ranges::all_of(image->pixels, [](Color pixel) { return pixel.a == 255; });
  hasMipmaps_ = usesMipmaps_ = false;
  context_ = renderer().context();

  glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image->pixels.data());
}

}  // namespace engine
