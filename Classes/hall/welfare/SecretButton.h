#pragma once

#include "records/MoreGames.h"
#include "ui/View.h"

// The button of one secret task: its icon, which opens the task's page, and the time it has left, counted from when the
// button was made. As the task's last second begins, the tasks are asked for again.
class SecretButton : public Sprite, public EventWrapper {
 public:
  explicit SecretButton(SECRETTASK task) : task_(std::move(task)) {}
  static SecretButton* create(const SECRETTASK& task) { return build<SecretButton>(task); }
  bool init();

  // "2天", "3小时" or "05:09": a started day or hour counts whole.
  static std::string countdownText(int seconds);
  // The seconds left, fewer than these, at which that text next reads otherwise: a day or an hour on, or the next second.
  static int nextTextChange(int seconds);

  // The time left is written while the button shows, as its text changes; while it does not, as in a closed panel, only
  // the task's end is waited for. Called again whenever that may have changed: the time shows at once.
  void followShowing();

  void onEnter() override;
  void onExit() override;

 private:
  void tick();
  double secondsSinceStart() const;

  SECRETTASK task_;
  double startedAt_ = 0;
  bool ended_ = false;
  RefPtr<Label> countdown_;
};
