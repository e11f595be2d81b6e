#pragma once

#include "ui/View.h"

// The alarm clock of a turn: it counts seconds down, or just says "出牌".
class Clock : public Sprite {
 public:
  struct Manner {
    bool showDigits = true;
    bool playSound = false;   // Warns when three seconds are left.
    bool blinkAtEnd = false;  // Instead of hiding.
  };

  static constexpr const char* FacePicture = "bg/bg_clock.png";

  static Clock* create() { return make<Clock>(); }
  Clock();
  // Rasterises ahead what the clocks shown at this scale write, their seconds and "出牌".
  static void preloadGlyphs(float scale);

  // Stays hidden for no seconds. A clock started again forgets its last count, its blinking and its flames.
  void start(int seconds, Manner manner);
  void stop();
  // Flames from the start, around the dial.
  void startBurnAnim();
  // The face stands centred on the clock's origin.
  float faceHeight() const { return face_ ? face_->height() : 0; }

  void onExit() override;

 private:
  void tick();
  void stopSound();

  RefPtr<Sprite> face_;
  RefPtr<Label> label_;
  RefPtr<Node> flames_;
  Manner manner_;
  int left_ = 0;
  unsigned soundId_ = 0;
};
