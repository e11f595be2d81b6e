#pragma once

#include <vector>

#include "DDZ/DDZRecords.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"

class DDZCard;

// The table's moving pictures: the landlord's three cards turning over, the plays' animations, the springs, and the
// banners of a competition's start, final and stages.
class DDZShowAnimLayer : public engine::Layer, public EventWrapper {
 public:
  static DDZShowAnimLayer* create() { return engine::create<DDZShowAnimLayer>(); }
  void init();
  void onEnter() override;
  void onExit() override;

  void showLandlordThreeCard(const DDZCARDS& cards);
  void onShowAnimaByCardPattern(const DDZPLAYANIM& anim);
  void onShowAnimStart();
  void onShowAnimStartFinal();
  void onShowAnimOutScoreRank(const engine::ValueMap& stage);
  void onShowAnimOutUnderScore(int score);

 private:
  void onAnimStraight(int seat, int type);
  void onAnimPlane();
  void onAnimSpring(bool spring);
  // A band across the middle that opens, lets rows of pictures slide in, and fades.
  engine::Node* banner(float bandScale);
  void slideIn(engine::Node* banner, engine::Node* row, float y, float after);

  engine::RefPtr<engine::Sprite> centre_;
  engine::RefPtr<engine::Sprite> threeCards_;
};

// A bomb or the rocket, thrown from a seat to the middle, where it goes off and shows the doubling. Removes itself.
class AnimBlast : public engine::Layer, public EventWrapper {
 public:
  enum class Kind { Bomb, Rocket };
  static AnimBlast* create(Kind kind, int seat) { return engine::make<AnimBlast>(kind, seat); }
  AnimBlast(Kind kind, int seat);

 private:
  void explode(const char* armature, float speed);
  void showTxtAction();
  void close();
};
