#pragma once

#include "records/MoreGames.h"
#include "ui/View.h"

// The button of one secret task: its icon, which opens the task's page, and the time it has left.
class SecretButton : public Sprite, public EventWrapper {
 public:
  explicit SecretButton(SECRETTASK task) : task_(std::move(task)), secondsLeft_(task_.duration) {}
  static SecretButton* create(const SECRETTASK& task) { return build<SecretButton>(task); }
  bool init();

  // "2天", "3小时" or "05:09": a started day or hour counts whole.
  static std::string countdownText(int seconds);

  void onExit() override;

 private:
  void tick();

  SECRETTASK task_;
  int secondsLeft_;
  RefPtr<Label> countdown_;
};
