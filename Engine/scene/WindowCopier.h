#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct SDL_Window;

namespace engine {

// Puts pixels straight onto an X11 window, so that a frame drawn by a software rasteriser shows only the rectangles
// that changed: showing the OpenGL surface copies all of it to the X server, which costs more than drawing a small
// change.
class WindowCopier {
 public:
  // Nothing when the window is not an X11 one whose pixels are 32 bits of blue, green, red and one byte more. Room for
  // the whole window is made at once, and its memory set up on a thread of its own while the first frame is drawn.
  static std::unique_ptr<WindowCopier> open(SDL_Window* window);
  WindowCopier(const WindowCopier&) = delete;
  ~WindowCopier();

  // Room for so many pixels to be put, until the next call. Where the X server runs on this machine it is memory that
  // the server shares, from which it reads them without their being sent. Room set up ahead is waited for.
  uint32_t* room(size_t pixels);
  // Rows from the bottom, as OpenGL reads them, placed with their top-left corner at a point of the window counted
  // from its top left.
  void put(const uint32_t* pixels, int x, int y, int width, int height);
  // Hands what was put to the X server without waiting for it to be shown: its room is not written again until
  // waitUntilRead().
  void send();
  // Waits until the X server has shown what was put, and so has read it. At once when nothing was put since.
  void waitUntilRead();

 private:
  struct Connection;
  explicit WindowCopier(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
};

}  // namespace engine
