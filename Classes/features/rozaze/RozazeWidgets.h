#pragma once

#include <string>

#include "records/Rozaze.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// A background with a text picture on it, moved by (dx, dy); the background alone when the text is empty or missing.
Sprite* getButtonSprite(const std::string& background, const std::string& text, float dx, float dy);
// A background with an icon and a multiple in a digit strip, centred together on it.
Sprite* getMultSprite(int multiple, const std::string& background, const std::string& icon, const std::string& digits);

// One cell of the wheel's ring: its prize and count, shown as the reveal reaches it, and a cover that blinks while
// the wheel waits.
class RozazeItem : public Sprite, public EventWrapper {
 public:
  RozazeItem(int index, std::string picture, int64_t count)
      : index_(index), picture_(std::move(picture)), count_(count) {}
  static RozazeItem* create(int index, const std::string& picture, int64_t count) {
    return build<RozazeItem>(index, picture, count);
  }
  virtual bool init();
  void onEnter() override;
  void onExit() override;

  void showIdleAnim(bool on);
  bool isRevealed() const;

 private:
  int index_;
  std::string picture_;
  int64_t count_;
  RefPtr<Node> cover_;
  RefPtr<Sprite> prize_;
  RefPtr<Label> countLabel_;
};

// What a draw won. A touch, or five seconds, ends it.
class RozazedItem : public util::ModalLayer, public EventWrapper {
 public:
  RozazedItem(int seq, int multiple, float scale) : seq_(seq), multiple_(multiple), scale_(scale) {}
  static RozazedItem* create(int seq, int multiple, float scale) { return build<RozazedItem>(seq, multiple, scale); }
  virtual bool init();
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch&) override { onClose(); }

  static std::string prizeText(const QVROZAZEITEM& prize, int multiple);

 private:
  void onClose();

  int seq_;
  int multiple_;
  float scale_;
};
