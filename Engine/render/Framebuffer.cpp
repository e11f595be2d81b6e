/*
 * Draws into a texture of its own with an 8-bit stencil, and hands its pixels on, either as a
 * texture or as an image. The constructor binds the new framebuffer and leaves it bound, and the
 * checks, reads and copies below act on whichever framebuffer is bound, so `bind` must come first
 * once another has taken the drawing. The channel order chosen at construction holds for the
 * colours, the copy and the transfers between them.
 */
#include "Engine/render/Framebuffer.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr unsigned Bgra = 0x80E1;  // GL_BGRA_EXT

// Pictures laid out as blue, green, red and alpha, and reading them so, which OpenGL ES has through extensions.
bool takesBgra() {
  // Null when OpenGL reports an error, for instance; that counts as having neither extension. Both
  // are needed, as `take` reads and uploads in the same order.
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") &&
         std::strstr(extensions, "GL_EXT_read_format_bgra");
}

unsigned makeColors(int width, int height, unsigned format) {
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // OpenGL ES 2 wants the internal format equal to the pixel format, so one value serves as both.
  // With no data given, the contents are undefined until drawn or copied into.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
  // Drawn elsewhere at its own size, it needs neither mipmaps nor repeating.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // In OpenGL ES 2 a texture whose sides are not powers of two can be sampled only with clamped
  // edges and without mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

Framebuffer::Framebuffer(int width, int height, bool copied)
    : width_(width), height_(height), format_(takesBgra() ? Bgra : GL_RGBA) {
  glGenFramebuffers(1, &handle_);
  glBindFramebuffer(GL_FRAMEBUFFER, handle_);

  colors_ = makeColors(width, height, format_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors_, 0);

  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  // Not every OpenGL draws into a picture of that order.
  if (format_ == Bgra && !isUsable()) {
    // The framebuffer is still bound, so deleting the texture detaches it too; the replacement has
    // to be attached again.
    glDeleteTextures(1, &colors_);
    format_ = GL_RGBA;
    colors_ = makeColors(width, height, format_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors_, 0);
  }
  if (copied) makeCopy();
}

Framebuffer::~Framebuffer() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &handle_);
  glDeleteRenderbuffers(1, &stencil_);
  glDeleteTextures(1, &colors_);
  if (copied_) glDeleteTextures(1, &copied_);
}

void Framebuffer::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, handle_); }

bool Framebuffer::isUsable() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

void Framebuffer::makeCopy(bool keepsColors) {
  if (copied_) return;
  const unsigned made = makeColors(width_, height_, format_);
  if (!keepsColors) {
    copied_ = made;
    return;
  }
  // The old colours become the copy as they stand, without moving a pixel, and drawing goes on
  // into the new picture, whose contents are undefined at first.
  copied_ = std::exchange(colors_, made);
  GLint bound = 0;
  // Another target may be taking the drawing, so its binding is put back after the attachment is
  // changed.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, handle_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors_, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

void Framebuffer::copyOut(int x, int y, int width, int height) {
  if (copied_) take(x, y, width, height);
}

void Framebuffer::take(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  // Four bytes a pixel keep each row a multiple of four, which OpenGL's default row alignment
  // expects.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  glReadPixels(x, y, width, height, format_, GL_UNSIGNED_BYTE, pixels.data());
  glBindTexture(GL_TEXTURE_2D, texture());
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format_, GL_UNSIGNED_BYTE, pixels.data());
}

Image Framebuffer::read() const { return readPixels(0, 0, width_, height_); }

Image readPixels(int x, int y, int width, int height) {
  Image image(width, height);
  // OpenGL counts rows from the bottom.
  for (int row = 0; row < height; ++row) {
    // With y 10 and height 3, image rows 0, 1 and 2 come from rows 12, 11 and 10.
    glReadPixels(x, y + height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, row));
  }
  image.unpremultiply();
  return image;
}

}  // namespace engine
