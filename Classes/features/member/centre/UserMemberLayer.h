#pragma once

#include <vector>

#include "features/member/privileges/PrivilegeCards.h"
#include "ui/View.h"
#include "ui/scroll/PageScrollView.h"

class MemberNameplateNode;
class Nickname;
class VipEnterance;

// One privilege card of the member tab: an icon in a circle and a title; a touch shows what it brings in a bubble
// above it, and the gift bag's card opens the bag.
class MemberPrivilegeItem : public PageScrollViewCell, public EventWrapper {
 public:
  static MemberPrivilegeItem* create(const std::string& iconPath);

  virtual bool init(const std::string& iconPath);
  void onEnter() override;
  void onExit() override;

  void setTitleContent(const std::string& text) { title_->setText(text); }
  void setDescribeContent(const std::string& text, int itemType);
  void setPrizeContent(const std::string& text) { prize_->setText(text); }
  void setPrivilegeItem(int itemType);
  // Columns 1 and 5 keep the bubble inside the page.
  void setMatchBgPos(int column);
  void hideItemInfo();
  bool isBubbleShown() const;

 private:
  void showUpPanel();
  void initMoreInfo();
  void restoreColours();

  RefPtr<Sprite> circle_;
  RefPtr<Sprite> icon_;
  RefPtr<Label> title_;
  RefPtr<Node> bubble_;
  RefPtr<NineSlice> panel_;
  RefPtr<Label> describe_;
  RefPtr<Label> prize_;
  int itemType_ = 0;
  engine::InputListener* touches_ = nullptr;
  Vec2 touchStart_;
  bool pressed_ = false;
  bool moved_ = false;
};

// The member page of the user centre: the player's nick and nameplate, his growth towards the next level and the days
// to it, the state and end of his membership with the member entry, the buttons to his growth and to the privileges,
// and twelve privilege cards with his level's figures.
class UserMemberLayer : public Layer, public EventWrapper, public PageScrollViewDataSource {
 public:
  static UserMemberLayer* create() { return build<UserMemberLayer>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  PageScrollViewCell* pageCellAtIndex(PageScrollView* view, int index) override;
  int numberOfCellsInPageScrollView(PageScrollView* view) override;

 private:
  enum Tag { PrivilegesButton = 1, GrowthButton = 3 };

  void initData();
  void initView();
  void installUserVipInfo();
  void updateData() { fillUserCentreCards(cards_); }
  void updatePrivilegeItemInfo();
  void updateUserVipInfo();
  void updateUserInfo();
  void updateMemberDate(int memberType);
  void updateGradeGrowth();
  void updateGrowProgressSize();
  void hidePrivilegeItemInfo();
  void onMenuCall(int tag);
  void onUpdateUserInfo();

  RefPtr<Nickname> nick_;
  RefPtr<MemberNameplateNode> nameplate_;
  RefPtr<NineSlice> progressBackground_;
  RefPtr<NineSlice> progressBar_;
  RefPtr<Label> progressText_;
  RefPtr<Label> days_;
  RefPtr<Label> daysCaption_;
  RefPtr<Label> status_;
  RefPtr<Label> firstDate_;
  RefPtr<Label> secondDate_;
  RefPtr<MenuItem> growthButton_;
  RefPtr<MenuItem> privilegesButton_;
  RefPtr<VipEnterance> entry_;
  std::vector<RefPtr<MemberPrivilegeItem>> items_;
  std::vector<QVPRIVILEGECARDINFO> cards_;
  float barWidth_ = 0;
};
