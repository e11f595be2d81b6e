#include "Engine/scene/WindowCopier.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace engine {

struct WindowCopier::Connection {
  Display* display = nullptr;
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC context = nullptr;
};

std::unique_ptr<WindowCopier> WindowCopier::open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  auto connection = std::make_unique<Connection>();
  connection->display = info.info.x11.display;
  connection->window = info.info.x11.window;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(connection->display, connection->window, &attributes)) return nullptr;
  const Visual* visual = attributes.visual;
  if (attributes.depth != 24 || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
      visual->blue_mask != 0xFF || ImageByteOrder(connection->display) != LSBFirst) {
    return nullptr;
  }
  connection->visual = attributes.visual;
  connection->depth = attributes.depth;
  connection->context = XCreateGC(connection->display, connection->window, 0, nullptr);
  if (!connection->context) return nullptr;
  return std::unique_ptr<WindowCopier>(new WindowCopier(std::move(connection)));
}

WindowCopier::WindowCopier(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

WindowCopier::~WindowCopier() { XFreeGC(connection_->display, connection_->context); }

void WindowCopier::put(const uint32_t* pixels, int x, int y, int width, int height) {
  Connection& c = *connection_;
  // The image only borrows the pixels.
  XImage* image = XCreateImage(c.display, c.visual, static_cast<unsigned>(c.depth), ZPixmap, 0,
                               reinterpret_cast<char*>(const_cast<uint32_t*>(pixels)),
                               static_cast<unsigned>(width), static_cast<unsigned>(height), 32, width * 4);
  if (!image) return;
  // Row by row, each from the bottom of the image to the top of the place: turning the rows over first would cost a
  // copy of them all.
  for (int row = 0; row < height; ++row) {
    XPutImage(c.display, c.window, c.context, image, 0, row, x, y + height - 1 - row, static_cast<unsigned>(width), 1);
  }
  image->data = nullptr;
  XDestroyImage(image);
}

void WindowCopier::finish() { XSync(connection_->display, False); }

}  // namespace engine
