#pragma once

#include <string>

#include "ui/View.h"
#include "util/ModalLayer.h"

class PrivySharePanel;
class SeatSelectLayer;
class TipViewer;

// The lobby of a private room over the online table, while it waits for its players: the theme, the rules line, the
// six seats, their chat, the ready and chat buttons, the share panel, a duel's warning and, on entering, the room's
// number. It goes while a hand is played and comes back when the local player stands up.
class PrivyLayer : public util::ModalLayer, public EventWrapper {
 public:
  static PrivyLayer* create() { return build<PrivyLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override { return isVisible(); }
  void onTouchEnded(const Touch& touch) override;

  enum Action { Ready = 1, Chat = 2 };
  void onMenuCall(int action);

 private:
  void initLayers();
  void initBackground();
  void initSeat();
  void initChat();
  void initMenu();
  void initTip();
  void showAnimPrivyId();
  void clearAnimLayer();
  void updateSharePanel();
  void onTributeTip(const std::string& counter);
  void placeOrnaments();
  void setRulesLineVisible(bool visible);

  Node* background_ = nullptr;
  Node* seats_ = nullptr;
  SeatSelectLayer* seatSelect_ = nullptr;  // Held by the seats' layer.
  Node* chat_ = nullptr;
  Node* menu_ = nullptr;
  Node* animation_ = nullptr;
  Node* tip_ = nullptr;
  MenuItem* ready_ = nullptr;
  Menu* chatMenu_ = nullptr;
  PrivySharePanel* sharePanel_ = nullptr;
  TipViewer* viewerTip_ = nullptr;
  bool bannerShowing_ = false;
  Label* rulesLabel_ = nullptr;
  std::string rulesText_;
  NineSlice* duelWarning_ = nullptr;
  Sprite* ornamentLeft_ = nullptr;
  Sprite* ornamentRight_ = nullptr;
};
