#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "Engine/render/DrawState.h"
#include "Engine/render/Texture.h"

namespace engine {

enum class Blend { Normal, Additive };

// Collects what the nodes draw into as few OpenGL calls as keep the picture the same.
class Renderer {
 public:
  // A corner of a polygon: where it stands in the node's space, and which point of the texture it shows.
  struct Corner {
    Vec2 place;
    Vec2 source;
  };

  struct Stats {
    int drawCalls = 0;
    int quads = 0;
    double glSeconds = 0;  // Spent inside OpenGL, which on a software renderer includes rasterising.
  };

  Renderer();
  ~Renderer();

  // Draws `source`, in units from the texture's top-left corner, over `place` in the node's space.
  // A negative width or height of `place` mirrors it.
  void drawPicture(const DrawState& state, Texture* texture, const Rect& source, const Rect& place,
                   Blend blend = Blend::Normal);
  // A polygon that can be seen whole from its first corner. Without a texture it is filled with the tint.
  void drawFan(const DrawState& state, Texture* texture, std::span<const Corner> corners);
  void fillRect(const DrawState& state, const Rect& place);

  // Runs `content` with drawing confined to a rectangle of the window, or to where `mask` draws. Both nest.
  void clipToRect(const Rect& world, const std::function<void()>& content);
  void clipToMask(const std::function<void()>& mask, float alphaThreshold, bool inverted,
                  const std::function<void()>& content);

  // Pixels of the surface to one unit of the window.
  float pixelsPerUnit() const;
  // Sends off what has been collected, before a texture that it uses is changed.
  void flush();

  // Clears the window's surface and draws a world of the given size into `viewport`, in pixels.
  void drawToWindow(Size world, const Rect& viewport, const std::function<void()>& content);
  // Draws over an image, one pixel to the unit. False when OpenGL has no target of that size.
  bool drawToImage(Image& image, const std::function<void()>& content);

  // Of the last drawing.
  const Stats& stats() const;

  // Whoever owns the OpenGL context calls these after making it and before destroying it.
  bool start();
  void stop();
  // Tells one context from the next, so that textures know when theirs has gone. 0 while there is none.
  int context() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

Renderer& renderer();

}  // namespace engine
