#pragma once

#include <vector>

#include "ui/View.h"

namespace engine {
class Texture;
}

// The first screen: shows the logo for two seconds or until the sheets and armatures are loaded, then opens the hall
// and starts the road to the login. A resource that fails to load has been logged by the engine, and is skipped.
class Splash : public Layer, public EventWrapper {
 public:
  static Scene* createScene();
  // Begins to read the pictures of the splash's first frame, which may be before there is a window to show them in, so
  // that the frame finds them read. The caller holds what it returns until the splash has been made.
  static std::vector<RefPtr<engine::Texture>> readAheadFirstFrame();
  // Loads at once, on this thread, what the splash loads in the background: for a start that skips the splash.
  static void loadAllNow();
  bool init();

  void onEnter() override;
  void onExit() override;

 private:
  void initView();

  void load();
  void loadNextRes();
  void onResLoaded(engine::Texture* texture);
  void loadArmatures();
  void onArmatureLoaded(float progress) { armaturesLoaded_ |= progress >= 1; }

  void replaceScene();
  // Works out ahead where the pictures of some sheets are opaque and where clear, in the ticks until it can.
  void lookIntoSheets();
  void onLoadComplete();
  void onDelayLogin();

  // Read ahead for the sheets and the hall, which hold them once they show them.
  std::vector<RefPtr<engine::Texture>> readAhead_;
  size_t loadedCount_ = 0;
  size_t sheetsLookedInto_ = 0;
  int ticks_ = 0;
  bool armaturesLoaded_ = false;
};
