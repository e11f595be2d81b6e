#pragma once

#include <vector>

#include "ui/View.h"
#include "ui/scroll/PageScrollView.h"
#include "util/ModalLayer.h"

class LabelButton;

// The weekly gift bag of one member level: its beans and props on pages of eight, and the button with which a current
// member claims it. A trial member's bag goes into the gold pig, and the dialog then points there.
class GetGiftBagDialog : public util::ModalLayer, public EventWrapper, public PageScrollViewDataSource {
 public:
  static constexpr int NoLevel = -65535;

  static GetGiftBagDialog* create(int level = NoLevel);

  bool init(int level);
  void onEnter() override;

  Node* backgroundPageNode() override;
  Node* backgroundPageScrollView() override;
  PageScrollViewCell* pageCellAtIndex(PageScrollView* view, int index) override;
  int numberOfCellsInPageScrollView(PageScrollView* view) override;

  // The level whose bag is shown: the given one when it is configured, else the player's (at most the highest
  // configured), or the highest for a non-member.
  int shownLevel() const { return level_; }

 private:
  void initView(bool levelGiven);
  void initContent();
  void setCurLevel();
  Node* createBackgroundPageNode();
  void enterSceneAnimation();
  void onMenuCall(int kind);
  void onGetGiftBegan();
  void onGetGiftFinished(const Value& answer);

  int level_ = NoLevel;
  RefPtr<Node> container_;
  RefPtr<MenuItem> claim_;
  std::vector<RefPtr<PageScrollViewCell>> items_;
};

// One thing in the bag: its picture and how many.
class GiftItem : public PageScrollViewCell {
 public:
  static GiftItem* create(const std::string& picture, int64_t count) { return build<GiftItem>(picture, count); }
  GiftItem(std::string picture, int64_t count) : picture_(std::move(picture)), count_(count) {}

  virtual bool init();

 private:
  std::string picture_;
  int64_t count_;
};
