#pragma once

#include <vector>

#include "records/DisplayedInfo.h"
#include "ui/View.h"

class FriendPanel;
class RolePop;
struct CHATITEM;

// The players of a private table who stood up have no seat: this button beside the option button counts them and lists
// them, and a bubble next to it says what they chat. It shows only at a private table, while the option row is folded
// and someone is standing.
class GameMenuFriend : public Layer, public EventWrapper {
 public:
  static GameMenuFriend* create() { return build<GameMenuFriend>(); }
  bool init();
  void onEnter() override;
  void onExit() override;

  bool isFriendVisible() const;
  // The standing players, the first kind of table identity before the second, each by rank weight, largest first.
  static std::vector<QVDISPLAYEDINFO> getFriendInfo();

 private:
  void updateView();
  void onUpdataFriendInfo();
  void onSwitch();
  void onShowPresetChat(const Value& chat);
  void onShowCustomChat(const CHATITEM& chat);
  void onShowChat(const std::string& name, const std::string& text);

  bool enabled_ = false;
  bool folded_ = true;
  RefPtr<Layer> holder_;
  RefPtr<FriendPanel> panel_;
  RefPtr<NineSlice> badge_;
  RefPtr<Label> count_;
  RefPtr<RolePop> bubble_;
  RefPtr<Label> speaker_;
};
