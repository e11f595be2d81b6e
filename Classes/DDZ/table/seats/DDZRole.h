#pragma once

#include <string>
#include <utility>

#include "DDZ/DDZRecords.h"
#include "Engine/scene/NineSlice.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"

namespace engine {
class AtlasLabel;
}
class UserShowPanel;

// One of the three seats: the head with its frame and take-over mark, the name, the table score, the count of cards
// left with its warning light, the landlord's icon, and the holder of the seat's last play or call. Screen seat 0 is
// the player, 1 the right, 2 the left.
class DDZRole : public engine::Sprite, public EventWrapper {
 public:
  static DDZRole* create(int seat) { return engine::make<DDZRole>(seat); }
  explicit DDZRole(int seat);
  void onEnter() override;
  void onExit() override;

  int seat() const { return seat_; }
  uint64_t userId() const { return userId_; }
  int direction() const { return direction_; }

  void showOption(engine::Node* node, bool animate);
  void clearOption();
  void showLandlord(bool landlord);
  void updateRemainNum(int count);
  void setHideRemain();
  void showWarnAnim();
  bool isWarning() const;
  void showResultScore(int score);
  void updateView();
  void updateNick();
  void updateScorePos();
  void updateUserInfo();
  void clearData();
  void onGameResult();

 private:
  void initView();
  void listen();
  void onShowSeat(const DDZSEAT& seat);
  void updateScore();
  void rebuildAvatar();
  void onNewHand();
  void clearMarks();
  bool onTouchBegan(const engine::Touch& touch);
  engine::Vec2 resultFigureAt(engine::Size shown) const;

  int seat_;
  int direction_;
  uint64_t userId_ = 0;
  int realSeat_ = -1;
  engine::RefPtr<engine::Sprite> option_;
  engine::RefPtr<engine::Node> head_;
  engine::RefPtr<engine::NineSlice> headPanel_;
  engine::RefPtr<engine::Sprite> avatar_;
  // The player's own avatar and its address, as his head shows them.
  std::pair<std::string, std::string> ownFace_;
  engine::RefPtr<engine::Node> takeOver_;
  engine::RefPtr<engine::Sprite> frame_;
  engine::RefPtr<engine::Sprite> landlord_;
  engine::RefPtr<UserShowPanel> name_;
  engine::RefPtr<engine::Node> scoreGroup_;
  engine::RefPtr<engine::Sprite> scoreIcon_;
  engine::RefPtr<engine::AtlasLabel> score_;
  engine::RefPtr<engine::Sprite> remain_;
  engine::RefPtr<engine::AtlasLabel> remainLabel_;
  engine::RefPtr<engine::Sprite> result_;
  engine::RefPtr<engine::Sprite> warning_;
};
