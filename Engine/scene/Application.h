#pragma once

namespace engine {

// The program that runs on the stage.
class Application {
 public:
  virtual ~Application() = default;

  // The stage is open: set things up and give it a first scene. False ends the program.
  virtual bool onLaunch() = 0;
  // The window was minimised, or came back.
  virtual void onEnterBackground() = 0;
  virtual void onEnterForeground() = 0;
};

}  // namespace engine
