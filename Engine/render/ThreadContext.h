#pragma once

#include <memory>

namespace engine {

// An OpenGL ES 2 context with no surface, for a thread other than the one that draws the window: of the same display
// and configuration as the window's. It shares nothing with it, and everything it draws goes into targets of its own,
// or it shares the window's textures, which it may then make for the window.
class ThreadContext {
 public:
  enum class Sharing { Nothing, Textures };
  // One like the EGL context current on the calling thread; null where that is no EGL context, or EGL cannot make
  // another that needs no surface. It is made when a thread first makes it current, which takes that thread a few
  // milliseconds with a software rasteriser; one that shares the window's textures is to be made while the window's
  // context lives, and to go before it.
  static std::unique_ptr<ThreadContext> likeCurrent(Sharing sharing = Sharing::Nothing);
  ThreadContext(const ThreadContext&) = delete;
  // Called on no thread on which it is current.
  ~ThreadContext();

  // Makes it the calling thread's, which may then draw with it until it lets go. False where EGL refuses to make it or
  // to make it current, as a driver that cannot share textures between contexts does.
  bool makeCurrent();
  void letGo();

 private:
  struct Egl;
  explicit ThreadContext(std::unique_ptr<Egl> egl);

  std::unique_ptr<Egl> egl_;
};

}  // namespace engine
