#pragma once

#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"

namespace engine {
class AtlasLabel;
}

// The strip along the bottom: the player's competition score and rank; and the sound of his result.
class DDZRoleBar : public engine::Layer, public EventWrapper {
 public:
  static DDZRoleBar* create() { return engine::create<DDZRoleBar>(); }
  void init();
  void onEnter() override;
  void onExit() override;

  void updateScore();
  void updateView();

 private:
  void alignScore();
  float pulseScale() const;
  void playResultSound();

  uint64_t userId_ = 0;
  int realSeat_ = -1;
  engine::RefPtr<engine::Sprite> scorePlate_;
  engine::RefPtr<engine::AtlasLabel> score_;
  engine::RefPtr<engine::Sprite> rankPlate_;
  engine::RefPtr<engine::AtlasLabel> rank_;
};

// The strip along the top: the landlord's three cards, the multiple, the stage of the competition, the base score, the
// battery and the time.
class DDZRoleUp : public engine::Layer, public EventWrapper {
 public:
  static DDZRoleUp* create() { return engine::create<DDZRoleUp>(); }
  void init();
  void onEnter() override;
  void onExit() override;

  void initViews();
  void resetLastCard();
  void onUpdatePromotionMsg();

 private:
  void showBaseScore();
  // The competition's title and base score, as the line in the middle of the table shows them.
  static std::string baseScoreLine();
  void layCards(const std::vector<engine::Node*>& cards);

  engine::RefPtr<engine::Node> threeCards_;
  engine::RefPtr<engine::AtlasLabel> multiple_;
  engine::RefPtr<engine::Sprite> timesWord_;
  engine::RefPtr<engine::Label> stage_;
  engine::RefPtr<engine::Label> baseScore_;
  bool baseScoreWaits_ = false;  // Hidden under the waiting screen, to show again with the next hand.
  engine::Size backSize_{66, 88};
};
