#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/scene/Stage.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace engine {

class WindowCopier;

// The largest rectangle of the picture's shape that fits a surface, centred and on whole pixels.
Rect letterbox(Size picture, Size surface);

// The SDL window with its OpenGL context, and the source of all real input.
class Window {
 public:
  // Null, with one logged line saying why, when there is no display or no OpenGL ES 2.
  static std::unique_ptr<Window> open(const StageOptions& options);
  // The first half of open(): the window system, without a window yet. Null, with one logged line, when there is no
  // display.
  static std::unique_ptr<Window> connect(const StageOptions& options);
  // The second half: the window and its OpenGL context. False, with one logged line, when there is no OpenGL ES 2.
  bool openSurface();
  Window(const Window&) = delete;
  ~Window();

  // Hands the waiting events to the input and the stage.
  void readEvents();
  // What ended a wait.
  enum class Waking { TimedOut, Event, Wake };
  // Waits until an event comes, or another thread wakes the stage, but no longer than that. The event is handled.
  Waking waitForEvent(int milliseconds);
  // Lets another thread end waitForEvent().
  static void wake();
  // Whether the window has been exposed or resized since the last call, and must be shown again.
  bool takeExposure() { return std::exchange(exposed_, false); }
  // Where the picture goes, in the surface's pixels.
  Rect viewport() const;
  // Draws a scene, or just the black backdrop for null.
  void draw(Scene* scene);
  // Draws only what differs from the kept picture; false when nothing does.
  bool drawChanges(Scene* scene);
  // Shows what was drawn. Offscreen, waits until it has been drawn.
  void present();
  // Shows the least that a frame can draw, to compare others with: a clear surface covered by one picture.
  void showBareFrame();

 private:
  explicit Window(const StageOptions& options);

  bool connectToDisplay();
  bool createSurface();
  // Into the window, leaving out what a picture over all of it hides.
  static void drawScene(Scene& scene);
  void handle(const SDL_Event& event);
  void show();
  void showDrawn();
  // Draws in the renderer's ways of drawing a few at a time, in the frames to come, until all are prepared or the
  // window closes; with a software rasteriser, each once the renderer's rehearsal has drawn in it.
  static void prepareDrawingStatesInTurn(int framesWaited, uint64_t preparing);
  // Puts only these rectangles of the kept picture on the window. False when the picture cannot be read, or the
  // room for it has not been made.
  bool copyAreas(const std::vector<Rect>& areas);
  void handleKey(const SDL_KeyboardEvent& event);
  void handleWindowChange(const SDL_WindowEvent& event);
  void followTextFocus();
  Size windowSize() const;
  Size drawableSize() const;
  Vec2 toStage(int x, int y) const;

  StageOptions options_;
  bool connected_ = false;
  bool exposed_ = false;
  bool statesPrepared_ = false;  // Once the first frame shows.
  bool rasterisesInSoftware_ = false;
  bool showsWhole_ = true;  // Until the whole window is shown again, copying changed parts would not do.
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  // With a software rasteriser on X11, what changed is put on the window without showing the whole surface.
  std::unique_ptr<WindowCopier> copier_;
  // The copier's room for the whole surface, made when it is shown whole rather than in the frame of a change, for
  // the rows as OpenGL reads them.
  uint32_t* room_ = nullptr;
  size_t roomPixels_ = 0;
  // How much of the room the areas put since the server was last waited for take, from its start.
  size_t roomUsed_ = 0;
};

}  // namespace engine
