/*
 * Makes an additional OpenGL ES context that matches the one current on the calling thread, so
 * that another thread can issue OpenGL calls. likeCurrent() must run where the window's context is
 * current: it looks up EGL's functions, checks what the display supports and notes the window's
 * configuration, but creates no context yet. The first makeCurrent() creates it and binds it to
 * its calling thread, and letGo() unbinds it there. The destructor destroys the context if one was
 * ever created.
 */
#include "Engine/render/ThreadContext.h"

// Must stand before the include: the header then declares EGL's function types but not the
// functions, so a direct call fails to compile rather than to link.
#define EGL_EGL_PROTOTYPES 0
#include <EGL/egl.h>
#include <SDL_video.h>

#include <algorithm>
#include <string_view>

namespace engine {

// EGL's calls, as SDL found them for the window's context: the program does not link EGL itself.
struct ThreadContext::Egl {
  PFNEGLBINDAPIPROC bindApi = nullptr;
  PFNEGLCREATECONTEXTPROC createContext = nullptr;
  PFNEGLMAKECURRENTPROC makeCurrent = nullptr;
  PFNEGLDESTROYCONTEXTPROC destroyContext = nullptr;
  PFNEGLRELEASETHREADPROC releaseThread = nullptr;
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLConfig config = nullptr;
  EGLContext context = EGL_NO_CONTEXT;
  EGLContext shared = EGL_NO_CONTEXT;  // The window's, whose textures it shares.
};

namespace {

template <class Call>
Call find(const char* name) {
  return reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
}

// Compares whole names between spaces, since a plain search would also accept a longer name that
// merely contains this one.
bool hasExtension(std::string_view extensions, std::string_view name) {
  for (size_t start = 0; start < extensions.size();) {
    // After the last name find() gives npos, which is cut to the length; start then passes the end
    // and the loop stops.
    const size_t end = std::min(extensions.find(' ', start), extensions.size());
    if (extensions.substr(start, end - start) == name) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::unique_ptr<ThreadContext> ThreadContext::likeCurrent(Sharing sharing) {
  const auto currentDisplay = find<PFNEGLGETCURRENTDISPLAYPROC>("eglGetCurrentDisplay");
  const auto currentContext = find<PFNEGLGETCURRENTCONTEXTPROC>("eglGetCurrentContext");
  const auto queryString = find<PFNEGLQUERYSTRINGPROC>("eglQueryString");
  const auto queryContext = find<PFNEGLQUERYCONTEXTPROC>("eglQueryContext");
  const auto chooseConfig = find<PFNEGLCHOOSECONFIGPROC>("eglChooseConfig");
  auto egl = std::make_unique<Egl>(Egl{.bindApi = find<PFNEGLBINDAPIPROC>("eglBindAPI"),
                                       .createContext = find<PFNEGLCREATECONTEXTPROC>("eglCreateContext"),
                                       .makeCurrent = find<PFNEGLMAKECURRENTPROC>("eglMakeCurrent"),
                                       .destroyContext = find<PFNEGLDESTROYCONTEXTPROC>("eglDestroyContext"),
                                       .releaseThread = find<PFNEGLRELEASETHREADPROC>("eglReleaseThread")});
  if (!currentDisplay || !currentContext || !queryString || !queryContext || !chooseConfig || !egl->bindApi ||
      !egl->createContext || !egl->makeCurrent || !egl->destroyContext || !egl->releaseThread) {
    return nullptr;
  }
  egl->display = currentDisplay();
  const EGLContext window = currentContext();
  if (egl->display == EGL_NO_DISPLAY || window == EGL_NO_CONTEXT) return nullptr;
  const char* extensions = queryString(egl->display, EGL_EXTENSIONS);
  // makeCurrent() binds the context without any surface, which EGL allows only with this
  // extension.
  if (!extensions || !hasExtension(extensions, "EGL_KHR_surfaceless_context")) return nullptr;

  EGLint configId = 0;
  EGLint configs = 0;
  if (!queryContext(egl->display, window, EGL_CONFIG_ID, &configId)) return nullptr;
  // An ID names a single configuration, so anything but one match counts as failure.
  const EGLint wanted[] = {EGL_CONFIG_ID, configId, EGL_NONE};
  if (!chooseConfig(egl->display, wanted, &egl->config, 1, &configs) || configs != 1) return nullptr;
  // Otherwise shared stays EGL_NO_CONTEXT, and the new context shares nothing.
  if (sharing == Sharing::Textures) egl->shared = window;
  return std::unique_ptr<ThreadContext>(new ThreadContext(std::move(egl)));
}

ThreadContext::ThreadContext(std::unique_ptr<Egl> egl) : egl_(std::move(egl)) {}

ThreadContext::~ThreadContext() {
  if (egl_->context != EGL_NO_CONTEXT) egl_->destroyContext(egl_->display, egl_->context);
}

bool ThreadContext::makeCurrent() {
  // Later calls bind the same context again; after a failed creation the next call tries anew.
  if (egl_->context == EGL_NO_CONTEXT) {
    // EGL makes a context for the API bound on the calling thread.
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    if (!egl_->bindApi(EGL_OPENGL_ES_API)) return false;
    egl_->context = egl_->createContext(egl_->display, egl_->config, egl_->shared, version);
    if (egl_->context == EGL_NO_CONTEXT) return false;
  }
  return egl_->makeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, egl_->context) == EGL_TRUE;
}

// Acts on the calling thread alone, so it belongs on the one that called makeCurrent(). The
// context itself survives and can be made current again.
void ThreadContext::letGo() {
  egl_->makeCurrent(egl_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  // What EGL keeps for the thread goes with it.
  egl_->releaseThread();
}

}  // namespace engine
