#pragma once

#include <string>
#include <vector>

#include "Engine/widget/ScrollView.h"
#include "records/Room.h"
#include "ui/View.h"

// The rows of the rooms of one type, with their level, entry range, base score and players. A row is pressed only
// when the finger rests on it for a moment, so that a drag scrolls without flashing it; a tap on a row enters the room.
class RoomSelectLayer : public engine::ScrollView, public EventWrapper {
 public:
  explicit RoomSelectLayer(int roomType) : roomType_(roomType) {}
  static RoomSelectLayer* create(int roomType) { return build<RoomSelectLayer>(roomType); }
  bool init();

  // The entry range of a row: "500~2万", "2万以上".
  static std::string getQdouText(int64_t least, int64_t most);
  static std::string tansferNumToString(int64_t amount);
  static void selectRoomHandle(int roomId);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  void initRoomView();
  Node* combineRoomView(const PKROOM& room) const;
  Node* rowAt(Vec2 location) const;
  void releaseRow();

  int roomType_;
  std::vector<RefPtr<Node>> rows_;
  RefPtr<Node> pressedRow_;
  bool highlighted_ = false;
  bool backKeyUnused_ = true;
};
