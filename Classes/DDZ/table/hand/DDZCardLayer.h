#pragma once

#include "DDZ/DDZRecords.h"
#include "DDZ/rules/RuleProtocol.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"

class DDZDeckLayer;
class RuleEngine;

// Between the player's hand and the controllers: shows and greys the hand as the hand goes, turns the play, pass and
// hint buttons into requests, and plays or passes for the player when the turn leaves nothing else.
class DDZCardLayer : public engine::Layer, public EventWrapper {
 public:
  static DDZCardLayer* create() { return engine::create<DDZCardLayer>(); }
  void init();
  void onEnter() override;
  void onExit() override;

  DDZDeckLayer* deck() const { return deck_.get(); }

 private:
  void listen();
  bool mine(uint64_t userId) const;
  void rebuild(bool touchable, bool gray);
  void setMaxCards(const DDZCARDS& cards);
  void clearPrompts();
  void stopAutoMoves();
  void onTokenPlay(const DDZTOKENPLAY& token);
  void onPrompt();
  void onTakenOver(bool takenOver);
  void showAutoPlay();

  engine::RefPtr<RuleEngine> rules_;
  engine::RefPtr<DDZDeckLayer> deck_;
  engine::RefPtr<engine::Sprite> autoPlay_;
  Cards hand_;
  DDZCARDS maxCards_;
  Plays prompts_;
  int promptIndex_ = 0;
  bool takenOver_ = false;
  bool cannotBeat_ = false;
};
