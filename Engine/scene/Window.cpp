#include "Engine/scene/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Input.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Engine/scene/WindowCopier.h"

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
};

constexpr std::pair<SDL_GLattr, int> SurfaceAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 0},
    {SDL_GL_STENCIL_SIZE, 8},
};

// The round of preparing drawing states under way: a window's first frame begins one, and its closing ends it, so that
// none goes on in the frames of a stage opened after it.
uint64_t preparingStates = 0;
// Whether that round waits for the renderer's rehearsal to come further.
bool waitsForRehearsal = false;

// Mesa's rasteriser that runs on the processor starts a thread for each processor, and wakes every one of them for each
// drawing that it is given, however little that draws, each of them sleeping and waking again as they wait for one
// another. A board at rest redraws a few lamps five times a second, and the hall slides a page of its carousel: with
// fifteen threads, waking them and sharing out so little among them cost about as much as the drawing, and with four
// the hall still spent a tenth of its time on those wakes. With two, a frame that draws the whole window takes a
// millisecond or so longer at most, well within a frame even at 2340 x 1080; with one, it would not be. A number that
// the player set stands.
constexpr unsigned MostRasteriserThreads = 2;

void limitRasteriserThreads() {
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  setenv("LP_NUM_THREADS", std::to_string(std::min(processors, MostRasteriserThreads)).c_str(), 0);
}

// With no display to connect to, SDL falls back to a driver that shows nothing.
bool fellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Asks EGL, through SDL, to keep the surface's pixels when it is shown. False where it cannot.
bool keepPixelsWhenShown() {
  constexpr int Draw = 0x3059;          // EGL_DRAW
  constexpr int SwapBehavior = 0x3093;  // EGL_SWAP_BEHAVIOR
  constexpr int Preserved = 0x3094;     // EGL_BUFFER_PRESERVED
  using CurrentDisplay = void* (*)();
  using CurrentSurface = void* (*)(int);
  using SetAttribute = unsigned (*)(void*, void*, int, int);
  const auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("eglGetCurrentDisplay"));
  const auto surface = reinterpret_cast<CurrentSurface>(SDL_GL_GetProcAddress("eglGetCurrentSurface"));
  const auto set = reinterpret_cast<SetAttribute>(SDL_GL_GetProcAddress("eglSurfaceAttrib"));
  return display && surface && set && display() && surface(Draw) &&
         set(display(), surface(Draw), SwapBehavior, Preserved) != 0;
}

// Mesa's rasterisers that run on the processor.
bool isSoftwareRasteriser() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (!name) return false;
  const std::string_view renderer = name;
  return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace

Rect letterbox(Size picture, Size surface) {
  const float scale = std::min(surface.width / picture.width, surface.height / picture.height);
  const Size fitted(std::max(1.f, std::round(picture.width * scale)),
                    std::max(1.f, std::round(picture.height * scale)));
  return {{std::floor((surface.width - fitted.width) / 2), std::floor((surface.height - fitted.height) / 2)}, fitted};
}

std::unique_ptr<Window> Window::open(const StageOptions& options) {
  std::unique_ptr<Window> window = connect(options);
  if (!window || !window->openSurface()) return nullptr;
  return window;
}

std::unique_ptr<Window> Window::connect(const StageOptions& options) {
  std::unique_ptr<Window> window(new Window(options));
  if (!window->connectToDisplay()) {
    log::error("There is no display to open a window on.");
    return nullptr;
  }
  return window;
}

bool Window::openSurface() {
  if (createSurface()) return true;
  log::error("OpenGL ES 2 is not available: %s", SDL_GetError());
  return false;
}

bool Window::connectToDisplay() {
  if (options_.offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // What an offscreen stage opened earlier in the process set would still hold: its driver, and no quit signal.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    // Tried without a compositor, the Wayland driver writes its own complaint to the terminal before giving up.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  // Before OpenGL starts, which reads it once.
  limitRasteriserThreads();
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  connected_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  return connected_ && !fellBackToNoDisplay();
}

bool Window::createSurface() {
  for (const auto& [attribute, value] : SurfaceAttributes) SDL_GL_SetAttribute(attribute, value);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(options_.size.width), static_cast<int>(options_.size.height),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) return false;
  SDL_GL_SetSwapInterval(1);
  if (!renderer().start()) return false;
  rasterisesInSoftware_ = isSoftwareRasteriser();
  if (!options_.offscreen && rasterisesInSoftware_) copier_ = WindowCopier::open(window_);
  // A surface that keeps its pixels when shown is drawn into directly; one that may lose them is shown from a
  // picture of the renderer's own, as is one whose changes are copied to the window. Offscreen, the surface is never
  // swapped.
  renderer().setSurfaceKeepsPicture(options_.offscreen || (!copier_ && keepPixelsWhenShown()));
  return true;
}

Window::Window(const StageOptions& options) : options_(options) {}

Window::~Window() {
  ++preparingStates;
  copier_.reset();
  if (context_) {
    renderer().stop();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (connected_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::readEvents() {
  followTextFocus();
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

Window::Waking Window::waitForEvent(int milliseconds) {
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, milliseconds)) return Waking::TimedOut;
  if (event.type == SDL_USEREVENT) return Waking::Wake;
  handle(event);
  return Waking::Event;
}

void Window::wake() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return stage().quit();
    case SDL_WINDOWEVENT: return handleWindowChange(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key);
    case SDL_TEXTINPUT: return input().typeText(event.text.text);
    case SDL_TEXTEDITING: return input().composeText(event.edit.text);
    case SDL_MOUSEMOTION: return input().touchMove(toStage(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return input().turnWheel(
          {toStage(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 location = toStage(event.button.x, event.button.y);
      if (event.type == SDL_MOUSEBUTTONUP) return input().touchUp(location);
      // The black bars are not part of the screen.
      if (Rect({}, options_.size).contains(location)) input().touchDown(location);
    }
  }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.type == SDL_KEYDOWN;
  if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return input().typeText(clipboardText());
  const auto* known = std::ranges::find(Keys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
  if (known == std::end(Keys)) return;
  if (isDown) {
    input().keyDown(known->second, event.repeat);
  } else {
    input().keyUp(known->second);
  }
}

void Window::handleWindowChange(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = showsWhole_ = true; return;
    case SDL_WINDOWEVENT_MINIMIZED: return stage().setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: exposed_ = showsWhole_ = true; return stage().setInBackground(false);
  }
}

// The input method is on only while something takes text, and shows its candidates beside it.
void Window::followTextFocus() {
  const TextReceiver* focus = input().focus();
  const bool isOn = SDL_IsTextInputActive();
  if (!focus && isOn) SDL_StopTextInput();
  if (!focus) return;
  if (!isOn) SDL_StartTextInput();

  const Rect picture = letterbox(options_.size, windowSize());
  const float scale = picture.size.width / options_.size.width;
  const Rect area = Transform{{scale, 0}, {0, -scale}, {picture.left(), picture.top()}}.apply(focus->textArea());
  const SDL_Rect pixels{static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                        static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
  SDL_SetTextInputRect(&pixels);
}

Size Window::windowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

Vec2 Window::toStage(int x, int y) const {
  const Size window = windowSize();
  const Rect picture = letterbox(options_.size, window);
  return (Vec2(x, window.height - y) - picture.origin) * (options_.size.width / picture.size.width);
}

Rect Window::viewport() const { return letterbox(options_.size, drawableSize()); }

void Window::drawScene(Scene& scene) {
  Node::findWindowCover(scene, renderer());
  scene.render(renderer(), {});
}

void Window::draw(Scene* scene) {
  renderer().drawToWindow(options_.size, viewport(), [scene] {
    if (scene) drawScene(*scene);
  });
}

bool Window::drawChanges(Scene* scene) {
  return renderer().drawToWindow(
      options_.size, viewport(),
      [scene] {
        if (scene) drawScene(*scene);
      },
      true);
}

void Window::showBareFrame() {
  renderer().drawBareFrame(drawableSize());
  show();
}

void Window::present() {
  renderer().timeShowing([this] { showDrawn(); });
  if (options_.offscreen || std::exchange(statesPrepared_, true)) return;
  const uint64_t preparing = ++preparingStates;
  waitsForRehearsal = false;
  if (rasterisesInSoftware_) {
    renderer().rehearseDrawingStates([preparing] {
      scheduler().post([preparing] {
        if (preparing == preparingStates && std::exchange(waitsForRehearsal, false)) {
          prepareDrawingStatesInTurn(0, preparing);
        }
      });
    });
  }
  prepareDrawingStatesInTurn(0, preparing);
}

void Window::prepareDrawingStatesInTurn(int framesWaited, uint64_t preparing) {
  // With the rasteriser's cache cold, a way takes up to a few tens of milliseconds: a few are drawn in a frame that
  // draws nothing, and the frames that catch up after one step in turn are left to events and drawing.
  static constexpr double SecondsAFrame = 0.008;
  // A screen that draws in every frame, or that sharper pictures are read for, is held up by one way now and then.
  static constexpr int MostFramesWaited = 120;
  static std::chrono::steady_clock::time_point lastEnded;
  scheduler().post([framesWaited, preparing] {
    if (preparing != preparingStates) return;
    // Taken up again once it has.
    if (renderer().waitsForRehearsal()) {
      waitsForRehearsal = true;
      return;
    }
    const bool draws = stage().drawsThisFrame();
    const bool caughtUp = std::chrono::steady_clock::now() - lastEnded >= std::chrono::duration<double>(SecondsAFrame);
    if ((draws || !caughtUp) && framesWaited < MostFramesWaited) {
      prepareDrawingStatesInTurn(framesWaited + 1, preparing);
      return;
    }
    const bool more = renderer().prepareDrawingStates(draws ? 0 : SecondsAFrame);
    lastEnded = std::chrono::steady_clock::now();
    if (more) prepareDrawingStatesInTurn(0, preparing);
  });
}

void Window::showDrawn() {
  const Renderer::Drawn drawn = renderer().takeDrawn();
  const bool whole = std::exchange(showsWhole_, false) || drawn.whole;
  if (copier_ && !whole && copyAreas(drawn.areas)) return;
  const Size surface = drawableSize();
  if (copier_) {
    roomPixels_ = static_cast<size_t>(surface.width * surface.height);
    room_ = copier_->room(roomPixels_);
    // A picture that fills the window is put there whole in the same way, which costs the X server about half of what
    // showing the surface does.
    if (viewport() == Rect({}, surface) && copyAreas({Rect({}, surface)})) return;
  }
  renderer().showKeptPicture(surface);
  renderer().timeOpenGl([this] { show(); });
}

bool Window::copyAreas(const std::vector<Rect>& areas) {
  const Rect place = viewport();
  const float surfaceHeight = drawableSize().height;
  for (const Rect& area : areas) {
    const auto width = static_cast<int>(area.size.width);
    const auto height = static_cast<int>(area.size.height);
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (!room_ || count > roomPixels_) return false;
    // The X server may read shared pixels only as it comes to the request. Each area takes the room after the last
    // one's, this frame's or an earlier frame's, so that the server is waited for only as the room comes round and
    // pixels that it may not have read yet are written over, the rasteriser meanwhile at work on this frame.
    if (roomUsed_ + count > roomPixels_) {
      renderer().timeOpenGl([this] {
        glFlush();
        copier_->waitUntilRead();
      });
      roomUsed_ = 0;
    }
    uint32_t* pixels = room_ + roomUsed_;
    roomUsed_ += count;
    if (!renderer().readKeptPixels(area, pixels)) return false;
    // The window counts rows from the top.
    const auto left = static_cast<int>(place.left() + area.left());
    const auto top = static_cast<int>(surfaceHeight - place.bottom() - area.top());
    renderer().timeOpenGl([&] { copier_->put(pixels, left, top, width, height); });
  }
  if (!areas.empty()) renderer().timeOpenGl([this] { copier_->send(); });
  return true;
}

void Window::show() {
  if (options_.offscreen) {
    glFinish();
  } else {
    SDL_GL_SwapWindow(window_);
  }
}

Size Window::drawableSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

}  // namespace engine
