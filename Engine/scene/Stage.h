#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Geometry.h"
#include "Engine/core/Ref.h"
#include "Engine/render/Image.h"

namespace engine {

class Application;
class Scene;
class Window;

struct StageOptions {
  std::string title;
  Size size{1280, 720};
  bool offscreen = false;  // Needs no display, and starts OpenGL only when something is first drawn.
};

// The window, the running scene and the frame loop.
class Stage {
 public:
  Stage();
  ~Stage();

  // False, with one logged line saying why, when there is no display or no OpenGL. In a window the font is opened
  // once the first frame has been shown, which has no text: where it is not installed, the stage quits then with one
  // logged line, and run() returns false.
  bool open(const StageOptions& options);
  // Connects to the window system ahead of open(), before the start sets other threads to work: connecting may start
  // a helper process, and a process forked while another thread holds the heap's lock can wait for it for ever. False,
  // with one logged line, when there is no display; open() then need not be called. Off screen there is nothing to
  // connect to yet.
  bool connectToDisplay(const StageOptions& options);
  // Ends the frame and the running scene, and closes the window.
  void close();
  // The size that was asked for. Resizing the window only scales the picture.
  Size size() const { return options_.size; }

  // Calls onLaunch() and keeps the application, which must outlive the stage's use, for its other callbacks. From then
  // until the stage closes, the web requests of the calling thread go to the workers together as each frame ends.
  bool launch(Application& application);
  // Steps at 60 Hz and draws what changed, until quit() or until the window is closed. While nothing is due, it
  // waits for events; frames that were rested through are stepped when it wakes, so timers keep their time. Once a
  // minute it logs how often it woke, stepped and drew. False when it ended for want of the font.
  bool run();
  void quit() { quitting_ = true; }
  void cancelQuit() { quitting_ = false; }
  bool isQuitting() const { return quitting_; }

  // Null until the first scene has entered.
  Scene* scene() const { return scene_; }
  // Takes effect at the end of the frame, also for the first scene. The last request wins.
  void replaceScene(Scene* scene);

  // Stops actions and timers. Drawing, input and posted calls go on.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // Tells the application of a change. In the background nothing is drawn.
  void setInBackground(bool inBackground);
  bool isInBackground() const { return inBackground_; }

  // One frame, without reading the window's events and without drawing.
  void step();
  bool isStepping() const { return stepping_; }
  // Runs `call` once the frame being stepped has been drawn, or at once outside a step: for work that nothing on the
  // screen waits for, such as writing what the frame sends to the network. Should nothing end the frame, the next step
  // runs it first.
  void afterFrame(std::function<void()> call);
  // What waits for the end of the frame: the log lines and web requests of the frames' thread and the calls above.
  // The stage's loop ends each frame once it is drawn; drive and the frame timing do the same.
  void endFrame();
  // Draws the running scene as it stands, whole, and shows it; renderer().stats() then tells what that took.
  void draw();
  // Draws and shows only what has changed since the last drawing, if anything has; true when it drew. Endless loops
  // are drawn at most LoopsPerSecond times a second, anything else at once.
  bool drawChanges();
  static constexpr int LoopsPerSecond = 5;
  // The number of the loops' beat in the frames stepped so far: decorations that loop for ever take a new pose as it
  // changes, all in the same frames, at whole beats of their own time.
  static uint64_t loopBeat();
  static constexpr double LoopBeatSeconds = 1.0 / LoopsPerSecond;
  // Whether what has changed so far in this frame will be drawn at its end, as drawChanges() would: work that can be
  // done in any frame goes where this is false, such as rasterising ahead the glyphs of a screen about to show.
  bool drawsThisFrame() const;
  // Of either kind, since the stage was opened.
  uint64_t framesDrawn() const { return framesDrawn_; }
  // How often run() has woken to step and draw, since the stage was opened.
  uint64_t wakes() const { return wakes_; }
  Image screenshot();

  // Null while OpenGL has not been started.
  Window* window() const { return window_.get(); }
  // Starts OpenGL if need be. False when it cannot be.
  bool prepareToDraw();

 private:
  void switchScene();
  void endScene();
  // How many frames may pass before the next one must be stepped and drawn.
  int framesToRest() const;
  void runAfterFrame();

  StageOptions options_;
  std::unique_ptr<Window> window_;
  // Connected to the window system by connectToDisplay(), until prepareToDraw() opens its surface.
  std::unique_ptr<Window> display_;
  Application* application_ = nullptr;
  RefPtr<Scene> scene_;
  RefPtr<Scene> nextScene_;
  bool paused_ = false;
  bool inBackground_ = false;
  bool quitting_ = false;
  bool lacksFont_ = false;
  bool stepping_ = false;
  std::vector<std::function<void()>> afterFrame_;
  uint64_t framesDrawn_ = 0;
  uint64_t wakes_ = 0;
  uint64_t lookedInFrame_ = 0;
  uint64_t movedInFrame_ = 0;
  bool loopsHidden_ = false;  // As the last drawing on the loops' beat found them.
  int64_t droppedAtMillis_ = 0;
};

Stage& stage();

// The desktop's or the phone's clipboard.
std::string clipboardText();
void setClipboardText(const std::string& text);

}  // namespace engine
