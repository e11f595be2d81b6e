#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/View.h"
#include "util/ModalLayer.h"

// An amount in the digit pictures: plain below 100000, else in 万 with at most two decimals or in 亿 with at most
// four, cut and not rounded; ":" is the decimal point.
std::string getMoneyDes(uint64_t amount);
// The digits with the picture of their unit after them, anchored at its centre.
Node* getMoneyNode(uint64_t amount);

// The celebration of a guess that came true: the item's name and the prize, and a button that saves a share picture
// of the win to the album, and says how the saving went.
class GuessCardAward : public util::ModalLayer, public EventWrapper {
 public:
  enum TAG_MENU { Close = 0, Save = 1 };

  GuessCardAward(uint64_t amount, int mul, std::string name, bool effects)
      : amount_(amount), mul_(mul), name_(std::move(name)), effects_(effects) {}
  static GuessCardAward* create(uint64_t amount, int mul, const std::string& name, bool effects) {
    return build<GuessCardAward>(amount, mul, name, effects);
  }
  bool init();
  void onEnter() override;
  void onExit() override;

  // The title of the share picture by the multiplier.
  static std::string gradeTitle(int mul);

 protected:
  virtual void initView();
  virtual void onPressKeyBack();

 private:
  void onMenuCall(int tag);
  void delaySaveImage();
  void showSaveImageResult(bool saved);

  uint64_t amount_ = 0;
  int mul_ = 0;
  std::string name_;
  bool effects_ = true;
  RefPtr<Node> root_;
  RefPtr<Node> animation_;
  RefPtr<MenuItem> save_;
  RefPtr<MenuItem> close_;
};

// Lays out the share picture of a won guess: the prize, the hand that was dealt, the player and the date.
class GuessScreenShot : public engine::Ref, public EventWrapper {
 public:
  static GuessScreenShot* getInstance();
  Node* initScreenShotLayer(uint64_t amount, int mul, const std::string& name, const std::vector<int>& cards);
};
