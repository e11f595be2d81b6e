#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

namespace engine {
class Slider;
}

// The settings panel of a table: music and effect volumes, silent mode, and the horn and chat shields, which a replay
// leaves alone. Five and ten taps on "静音模式" show notes about the background music.
class SetBtnLayer : public util::ModalLayer, public EventWrapper {
 public:
  // The tags of the shield switches.
  enum Shield { Chat = 0, Horn = 1 };

  bool init();
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override { return true; }
  void onTouchEnded(const Touch& touch) override;

  void removeLayer() { removeFromParent(); }

 private:
  void InitMenu();
  void initShield();
  ToggleItem* createMenuToggle(int tag);
  void MusicValueChanged(float value);
  void EffectValueChanged(float value);
  void callBackSwitch();
  void callBackShield(ToggleItem* toggle);
  void openSilentMode();
  void closeSilentMode();
  void onMenuCall();

  RefPtr<Node> panel_;
  RefPtr<Sprite> musicIcon_;
  RefPtr<Sprite> effectIcon_;
  RefPtr<engine::Slider> musicSlider_;
  RefPtr<engine::Slider> effectSlider_;
  RefPtr<ToggleItem> silentSwitch_;
  int tapCount_ = 0;
};
