#pragma once

#include <vector>

#include "features/member/privileges/PrivilegeCards.h"
#include "ui/View.h"
#include "ui/scroll/PageScrollView.h"
#include "util/ModalLayer.h"

// One privilege of the dialog: icon, title, what it brings, and the level's figure; the gift bag's line opens the bag
// of the level that the dialog shows.
class LevelPrivilegeItem : public PageScrollViewCell, public EventWrapper {
 public:
  static constexpr int NoLevel = -65535;
  static constexpr Size CellSize{295, 150};

  static LevelPrivilegeItem* create(const std::string& iconPath);

  virtual bool init(const std::string& iconPath);
  void onEnter() override;
  void onExit() override;

  void setPrivilegeItemView(int itemType);
  int getItemType() const { return itemType_; }
  void setTitleContent(const std::string& text) { title_->setText(text); }
  void setDescribeContent(const std::string& text) { describe_->setText(text); }
  void setPrizeContent(const std::string& text);
  void setTimesContent(const std::string& text);
  void setDisplayInfo(const std::string& describe, const std::string& timesText, const std::string& prizeText);
  void setGiftBagInfo(int level) { giftBagLevel_ = level; }

 private:
  void setPrivilegeInfo(const std::string& timesText, const std::string& prizeText, const std::string& unit);
  void addGiftBagView();
  void followOn(Node* node, const Node* after, float gap = 0);

  RefPtr<NineSlice> background_;
  RefPtr<Label> title_;
  RefPtr<Label> describe_;
  RefPtr<Label> prize_;
  RefPtr<Label> times_;
  RefPtr<Label> timesUnit_;
  RefPtr<Label> unit_;
  int itemType_ = 0;
  int giftBagLevel_ = NoLevel;
  engine::InputListener* touches_ = nullptr;
  Vec2 touchStart_;
  bool pressed_ = false;
  bool moved_ = false;
};

// The privileges of each member level: a button for each configured level, and twelve lines with that level's
// figures. It leads to the shop's member tab and, from its gift bag line, to the bag of the chosen level.
class MemberPrivilegeDialog : public util::ModalLayer, public EventWrapper, public PageScrollViewDataSource {
 public:
  static MemberPrivilegeDialog* create() { return build<MemberPrivilegeDialog>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  PageScrollViewCell* pageCellAtIndex(PageScrollView* view, int index) override;
  int numberOfCellsInPageScrollView(PageScrollView* view) override;

  int selectedLevel() const { return selected_ + 1; }

 private:
  void initView();
  void initLevelButtons();
  void initData();
  void initPrivilegeItem();
  void setItemData(int levelIndex);
  void setItemDisplay(int level);
  void setPrivilegeItemInfo(int levelIndex);
  void select(int levelIndex, bool selected);
  void enterSceneAnimation();
  void onMenuCall(int tag);
  void onShopBuy();
  void onClose();
  void onMemberConfigFinish();

  RefPtr<Node> panel_;
  std::vector<RefPtr<Node>> selectedBackgrounds_;
  std::vector<RefPtr<Label>> colouredLabels_;
  std::vector<RefPtr<Label>> whiteLabels_;
  std::vector<RefPtr<LevelPrivilegeItem>> items_;
  std::vector<QVPRIVILEGECARDINFO> cards_;
  int selected_ = 0;
};
