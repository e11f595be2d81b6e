#pragma once

#include <array>

#include "Engine/core/Geometry.h"

namespace engine {

// The three ways in which a textured, tinted quad becomes pixels. Needs a current OpenGL context throughout its life.
class Shaders {
 public:
  enum Kind { Plain, Gray, Mask, KindCount };
  enum Attribute { Place, Source, Tint };

  Shaders();
  Shaders(const Shaders&) = delete;
  ~Shaders();

  // Whether the plain way links: the others are compiled when first used.
  bool isReady() const;
  bool isCompiled(Kind kind) const;
  // `world` is the size that fills the viewport. Mask drops the pixels whose alpha is not above `alphaThreshold`.
  void use(Kind kind, Size world, float alphaThreshold);

 private:
  struct Program {
    unsigned handle = 0;
    int worldUniform = -1;
    int thresholdUniform = -1;
  };

  void compile(Kind kind);

  std::array<Program, KindCount> programs_;
};

}  // namespace engine
