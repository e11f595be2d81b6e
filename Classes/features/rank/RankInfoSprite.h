/*
 * Declares the row of a rank list, the table cell around it and the helpers for their texts and
 * medals. A cell is created with its first player and later refilled through updateCellView, which
 * hands the new data to the row it holds. The row keeps a copy of that data, so that a tap on the
 * avatar can tell whose card to ask for.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/widget/TableView.h"
#include "records/Rank.h"
#include "ui/View.h"

class MemberNameplateNode;
class PersonalNameplate;
class UserShowPanel;

namespace rank {
enum Type { Wealth = 1, Score = 2 };
// The medals of places 1 to 3, and three more that no list shows.
extern const std::array<std::string, 6> Medals;
// "上升3名", "下降3名" or "无变化", with its arrow.
std::pair<std::string, std::string> changeOf(int rankChange);
std::string yesterdayOf(int scoreChange);
}  // namespace rank

// A row of a rank list. Tapping the avatar asks for the player's card.
class RankInfoSprite : public Sprite, public EventWrapper {
 public:
  // The size is fixed here, since the positions set in initView and updataView are derived from
  // it.
  RankInfoSprite(Size size, RankInfo info) : size_(size), info_(std::move(info)) {}
  static RankInfoSprite* create(Size size, const RankInfo& info) { return build<RankInfoSprite>(size, info); }
  virtual bool init();

  void updataView(const RankInfo& info);
  const RankInfo& info() const { return info_; }

 private:
  void initView();
  void displayCurView();
  void updateScoreTitle(int type);
  // Makes the labels that updateIntegralInfo fills; until it has run, that method does nothing.
  void integralView();
  void updateIntegralInfo(const RankInfo& info);
  void displayBadge(int type, int rank);
  static Color getNickStyle(const RankInfo& info);
  bool onTouchBegan(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  bool isOnAvatar(const Touch& touch) const;

  Size size_;
  RankInfo info_;
  RefPtr<Node> row_;
  RefPtr<Sprite> medal_;
  RefPtr<Label> rankLabel_;
  RefPtr<Node> avatar_;
  RefPtr<UserShowPanel> nick_;
  RefPtr<Label> userNumber_;
  RefPtr<Label> value_;
  RefPtr<Label> title_;
  // The degree, yesterday's score, the change and its arrow stay null in a row built for another
  // list than the score list.
  RefPtr<Label> degree_;
  RefPtr<Label> yesterday_;
  RefPtr<Label> change_;
  RefPtr<Sprite> arrow_;
  RefPtr<MemberNameplateNode> frame_;
  RefPtr<PersonalNameplate> nameplate_;
};

class RankInfoViewCell : public engine::TableViewCell {
 public:
  static RankInfoViewCell* create(int index, Size size, const RankInfo& info);
  void updateCellView(const RankInfo& info) { row_->updataView(info); }

 private:
  RefPtr<RankInfoSprite> row_;
};
