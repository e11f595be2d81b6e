#include "Engine/scene/WindowCopier.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "Engine/core/Threads.h"

namespace engine {
namespace {

bool failedRequest = false;

int noteFailure(Display*, XErrorEvent*) {
  failedRequest = true;
  return 0;
}

// Gives memory just mapped its pages: the system would otherwise find and clear each of them as the first frame's
// pixels are written there, some nine hundred for a window of 1280 x 720, for several milliseconds. Nothing is in it
// yet.
void setUp(char* memory, size_t bytes) {
  if (madvise(memory, bytes, MADV_POPULATE_WRITE) == 0) return;
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  for (size_t at = 0; at < bytes; at += page) memory[at] = 0;
}

}  // namespace

struct WindowCopier::Connection {
  Display* display = nullptr;
  ::Window window = 0;
  Visual* visual = nullptr;
  int depth = 0;
  GC context = nullptr;
  // Memory shared with an X server on this machine, which then reads the pixels put from there; else room of our own,
  // whose pixels go to the server through its socket.
  bool mayShare = false;
  XShmSegmentInfo shared{.shmid = -1};
  size_t sharedPixels = 0;
  std::vector<uint32_t> own;
  // The shared memory's pages, being set up.
  threads::Outcome<void> settingUp;
  // Whether pixels were put from there that the server may not have read yet, and the last request that did.
  bool unread = false;
  unsigned long lastPut = 0;

  void stopSharing() {
    settingUp.wait();
    if (shared.shmid < 0) return;
    XShmDetach(display, &shared);
    XSync(display, False);
    unread = false;
    shmdt(shared.shmaddr);
    shared = {.shmid = -1};
    sharedPixels = 0;
  }
  // A segment for so many pixels, attached by the server; false when it cannot be had.
  bool share(size_t pixels) {
    stopSharing();
    const int id = shmget(IPC_PRIVATE, pixels * sizeof(uint32_t), IPC_CREAT | 0600);
    if (id < 0) return false;
    void* address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
      shmctl(id, IPC_RMID, nullptr);
      return false;
    }
    shared = {.shmid = id, .shmaddr = static_cast<char*>(address), .readOnly = True};
    // A server elsewhere refuses to attach it, which is heard of as an error rather than as an answer.
    XSync(display, False);
    failedRequest = false;
    const auto before = XSetErrorHandler(noteFailure);
    XShmAttach(display, &shared);
    XSync(display, False);
    XSetErrorHandler(before);
    // Gone once both sides have let go of it, also when the game ends without doing so.
    shmctl(id, IPC_RMID, nullptr);
    if (failedRequest) {
      shmdt(address);
      shared = {.shmid = -1};
      return false;
    }
    sharedPixels = pixels;
    return true;
  }
  bool isShared(const uint32_t* pixels) const {
    const auto* first = reinterpret_cast<const uint32_t*>(shared.shmaddr);
    return shared.shmid >= 0 && pixels >= first && pixels < first + sharedPixels;
  }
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
  connection->mayShare = XShmQueryExtension(connection->display);
  const auto pixels = static_cast<size_t>(attributes.width) * static_cast<size_t>(attributes.height);
  if (connection->mayShare && connection->share(pixels)) {
    try {
      connection->settingUp = threads::async(
          [memory = connection->shared.shmaddr, bytes = pixels * sizeof(uint32_t)] { setUp(memory, bytes); });
    } catch (const std::system_error&) {
    }
  }
  return std::unique_ptr<WindowCopier>(new WindowCopier(std::move(connection)));
}

WindowCopier::WindowCopier(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

WindowCopier::~WindowCopier() {
  connection_->stopSharing();
  XFreeGC(connection_->display, connection_->context);
}

uint32_t* WindowCopier::room(size_t pixels) {
  Connection& c = *connection_;
  c.settingUp.wait();
  if (c.sharedPixels >= pixels) return reinterpret_cast<uint32_t*>(c.shared.shmaddr);
  if (c.mayShare && c.share(pixels)) return reinterpret_cast<uint32_t*>(c.shared.shmaddr);
  // Once refused, the server is not asked again.
  c.mayShare = false;
  if (c.own.size() < pixels) c.own.resize(pixels);
  return c.own.data();
}

void WindowCopier::put(const uint32_t* pixels, int x, int y, int width, int height) {
  Connection& c = *connection_;
  auto* data = reinterpret_cast<char*>(const_cast<uint32_t*>(pixels));
  const auto across = static_cast<unsigned>(width);
  const bool shared = c.isShared(pixels);
  // The image only borrows the pixels.
  XImage* image = shared ? XShmCreateImage(c.display, c.visual, static_cast<unsigned>(c.depth), ZPixmap, data,
                                           &c.shared, across, static_cast<unsigned>(height))
                         : XCreateImage(c.display, c.visual, static_cast<unsigned>(c.depth), ZPixmap, 0, data, across,
                                        static_cast<unsigned>(height), 32, width * 4);
  if (!image) return;
  // Row by row, each from the bottom of the image to the top of the place: turning the rows over first would cost a
  // copy of them all.
  for (int row = 0; row < height; ++row) {
    const int to = y + height - 1 - row;
    if (shared) {
      XShmPutImage(c.display, c.window, c.context, image, 0, row, x, to, across, 1, False);
    } else {
      XPutImage(c.display, c.window, c.context, image, 0, row, x, to, across, 1);
    }
  }
  image->data = nullptr;
  XDestroyImage(image);
  if (!shared) return;
  c.unread = true;
  c.lastPut = XNextRequest(c.display) - 1;
}

void WindowCopier::send() { XFlush(connection_->display); }

void WindowCopier::waitUntilRead() {
  Connection& c = *connection_;
  if (!std::exchange(c.unread, false)) return;
  // A reply or an event that came since tells that the server went past the request.
  if (LastKnownRequestProcessed(c.display) >= c.lastPut) return;
  XSync(c.display, False);
}

}  // namespace engine
