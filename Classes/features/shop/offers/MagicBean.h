#pragma once

#include "records/Gift.h"
#include "ui/dialogs/BaseDialog.h"

// The magic bean: a lucky offer of the 10万豆 pack that runs for some minutes after a hand. Its time is the model's,
// so the dialog and the welfare button show the same countdown.
class MagicBeanDialog : public BaseDialog, public EventWrapper {
 public:
  static MagicBeanDialog* create() { return build<MagicBeanDialog>(); }

  // "%02d:%02d" of whole minutes, not capped at 59, and seconds.
  static std::string clockText(int seconds);

 private:
  void initView() override;
  // A touch that ends off the panel closes it with a click, wherever it began.
  void onTouchEnded(const Touch& touch) override;
  void onUpdateMagicBeanTime();
  void onBuy();

  QVMAGICBEANINFO info_;
  RefPtr<Label> countdown_;
};

// The welfare panel's entry to the offer, with its countdown; it hides itself when the time is up.
class MagicBeanButton : public Sprite, public EventWrapper {
 public:
  static MagicBeanButton* create() { return build<MagicBeanButton>(); }
  bool init();
  void updateView();

  void onExit() override;

 private:
  void onUpdateMagicBeanButton();
  void showTime(int seconds);

  RefPtr<Node> holder_;
  RefPtr<Label> normalClock_;
  RefPtr<Label> pressedClock_;
};
