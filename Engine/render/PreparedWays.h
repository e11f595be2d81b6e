#pragma once

#include <GLES2/gl2.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <stop_token>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/render/Renderer.h"
#include "Engine/render/Shaders.h"
#include "Engine/render/ThreadContext.h"

// The ways of drawing prepared ahead for a software rasteriser, which makes its code for each combination of shading,
// blending, stencil test and kind of texture the first time that it draws with it: tens of milliseconds in the frame
// that first shows one. Every way that a frame's batches can draw in is listed here, those of the first screens first,
// and drawn out of sight, between frames or on a thread of its own, before a frame needs it.
namespace engine::drawing {

// The side of the target and of the textures that the ways of drawing are prepared with; the textures' sides are
// this power of two or one less.
constexpr int PreparingSide = 4;

// One of the ways in which a frame's batches can draw, as they are prepared, or the clears of a partial redraw.
struct WayToPrepare {
  bool clears = false;
  int width = PreparingSide;  // Of the texture drawn.
  int height = PreparingSide;
  bool mipmaps = false;
  GLint filter = GL_LINEAR;
  enum Test { Open, Masked, Stamping } test = Open;
  Shaders::Kind kind = Shaders::Plain;
  bool blends = false;
  Blend blend = Blend::Normal;

  bool operator==(const WayToPrepare&) const = default;
};

// Every way: first those of the first screens, then plain pictures before those masked, grey or added, and pictures
// drawn whole before those shown smaller.
const std::vector<WayToPrepare>& waysToPrepare();

// Draws a quad over a target of the preparing side in a way, in any context.
void drawWay(const WayToPrepare& way, Shaders& shaders, Size world, const GLushort* indices);

// Draws in every way, in their order, in a context of its own on a thread of its own, so that a software rasteriser
// makes each way's code there and keeps it in its cache, where the window's context finds it: with the cache cold,
// the code of one way takes a few tens of milliseconds to make, which on the drawing thread would hold up a frame.
// The thread starts detached, as one that is joined keeps its record in the sanitizers' leak check once it has ended,
// like one that nobody joins, and a later thread that the system gives its id is then not looked at.
struct Rehearsal {
  // Throws std::system_error when no thread can be started.
  Rehearsal(std::unique_ptr<ThreadContext> context, std::function<void()> eachRehearsed);
  // Stops the thread, and returns once it has let go of its context and of `eachRehearsed`.
  ~Rehearsal();
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;

  std::atomic<size_t> rehearsed = 0;  // Of `waysToPrepare()`, in order; all of them once it has stopped.

 private:
  std::stop_source stopping_;
  std::future<void> ended_;
};

}  // namespace engine::drawing
