#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Room.h"

// The hall's rooms, and the one that the player is in. A room that is not listed reads as an empty record.
class RoomModel : public Model {
 public:
  RoomModel() : Model("RoomModel") {}

  void reset() override { state_ = {}; }

  std::vector<PKROOM> getListRoomInfo() const { return state_.rooms; }
  void setListRoomInfo(const std::vector<PKROOM>& rooms) { state_.rooms = rooms; }
  std::vector<PKROOM> getListRoomInfo(int roomType) const;
  PKROOM getRoomInfo(int id) const;
  int getRoomType(int id) const { return getRoomInfo(id).roomtype; }
  int getPlayType(int id) const { return getRoomInfo(id).playtype; }
  // Replaces the listed room of the same id and type.
  void updateRoomInfo(const PKROOM& room);

  int getTotalOnlineCount() const { return getTotalOnlineCount(state_.rooms); }
  int getTotalOnlineCount(int roomType) const { return getTotalOnlineCount(getListRoomInfo(roomType)); }
  static int getTotalOnlineCount(const std::vector<PKROOM>& rooms);
  // The fewest beans with which some room can be entered.
  int getRoomListMinMoney() const;

  int getCurrentRoomId() const { return state_.currentId; }
  PKROOM getCurrentRoomInfo() const { return state_.current; }
  void setCurrentRoom(const PKROOM& room);
  void setCurrentPrivyRoom(const PKROOM& room) { setCurrentRoom(room); }
  void setCurrentMobileFee(const PKROOM& room) { setCurrentRoom(room); }
  void setCurrentRoomId(int id);
  void resetCurrentRoom() { setCurrentRoom({}); }
  // Whether the current room hides a player's figure: up to its threshold when `upper`, else from it on.
  bool isAttributeLimited(const std::string& name, int64_t value, bool upper) const;

  // The room chosen in the hall, before entering it.
  int getSelectedRoomId() const { return selectedId_; }
  void setSelectedRoomId(int selectedId) { selectedId_ = selectedId; }

 private:
  struct State {
    std::vector<PKROOM> rooms;
    int currentId = 0;
    PKROOM current;
  } state_;
  int selectedId_ = 0;
};
