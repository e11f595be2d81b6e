#pragma once

#include <vector>

#include "records/Replay.h"
#include "ui/dialogs/BaseDialog.h"

// "牌局录像": the player's recent recorded hands, with how many he may watch, the way to another player's hand by its
// number, a refresh while a hand is still being uploaded, and, when there is none, a way to a game.
class VideoLayer : public BaseDialog, public EventWrapper {
 public:
  static VideoLayer* create() { return build<VideoLayer>(); }

  void onEnter() override;
  void onExit() override;

  enum MenuTag { BecomeMember = 1, UpgradeMember = 2, OtherVideo = 3, StartGame = 4, Refresh = 5 };

 protected:
  void initView() override;
  void initMenu() override;
  void onClose(MenuItem* sender) override;

 private:
  void initContent();
  void update();
  void initLimitLine();
  void onMenuCall(int tag);

  Node* content_ = nullptr;
  std::vector<QVPLAYBACKCONFIG> records_;
};
