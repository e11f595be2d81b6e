#pragma once

#include <string>

#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"

// The table's back and chat buttons.
class DDZGameMenuLayer : public engine::Layer, public EventWrapper {
 public:
  static DDZGameMenuLayer* create() { return engine::create<DDZGameMenuLayer>(); }
  void init();
  // Where the back button's left edge lies in the window, for what stands beside it.
  static float backLeft();
};

// A line of text on the band in the middle of the table, which fades after two seconds.
class DDZTipSprite : public engine::Sprite {
 public:
  static DDZTipSprite* create(const std::string& text) { return engine::make<DDZTipSprite>(text); }
  explicit DDZTipSprite(const std::string& text);
};

// The tips of a new deal after nobody called, and of a landlord whom the system appointed.
class DDZTipLayer : public engine::Layer, public EventWrapper {
 public:
  static DDZTipLayer* create() { return engine::create<DDZTipLayer>(); }
  void init();
  void onEnter() override;
  void onExit() override;

  void showTip(const std::string& text);
  // Rasterises the glyphs of the notices that it shows, as they will be drawn.
  void preloadGlyphs() const;

 private:
  engine::RefPtr<engine::Sprite> holder_;
};
