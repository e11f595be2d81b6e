#pragma once

#include <vector>

#include "DDZ/table/DDZGame.h"
#include "Engine/core/Value.h"
#include "Engine/render/Texture.h"

class DDZCardLayer;
class DDZRoleLayer;
class DDZAnimDeal;
class DDZClockLayer;
class DDZTipLayer;
class WelfareEntry;

// The competition's Dou Di Zhu table. The main scene keeps it behind the hall from the application on, and brings it
// forward when a hand or a stage begins; it fills the frame's layers with the views of the table and answers the
// competition's notices with a screen of its own, a toast or its leaving.
class DDZOnline : public DDZGame, public EventWrapper {
 public:
  static DDZOnline* create();
  ~DDZOnline() override;

  bool init();
  void onEnter() override;
  void onExit() override;

 private:
  void initBackground() override;
  void initRole() override;
  void initCard() override;
  void initClock() override;
  void initMenu() override;
  void initAnimation() override;
  void initRozaze() override;
  void initHorn() override;
  void initChat() override;
  void initExpresstion() override;

  // In each frame until the table is shown or has all ready.
  void prepareAhead();
  // What a hand shows: the next share of it, or all that is left.
  void readAhead(bool all);
  void listen();
  void clearBetweenHands();
  void showExpressionPanel(const engine::Value& target);
  void listenToWelfare();
  void showWelfareIfAny();
  void leave();
  void remove();

  engine::RefPtr<DDZRoleLayer> roles_;
  engine::RefPtr<DDZCardLayer> cards_;
  engine::RefPtr<DDZAnimDeal> deal_;
  engine::RefPtr<DDZClockLayer> clock_;
  engine::RefPtr<DDZTipLayer> tips_;
  engine::RefPtr<engine::Node> horn_;
  // Read ahead behind the hall, or as the table is shown, for the frames that first show them.
  std::vector<engine::RefPtr<engine::Texture>> preloaded_;
  int sharesRead_ = 0;
  bool glyphsLeft_ = true;
  bool picturesLeft_ = true;
  // The welfare bar; `welfareNode_` keeps it.
  WelfareEntry* welfare_ = nullptr;
  engine::RefPtr<engine::Node> welfareNode_;
};
