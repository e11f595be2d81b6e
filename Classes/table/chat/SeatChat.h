#pragma once

#include <cstdint>
#include <vector>

#include "game/rules/values/RoleVO.h"
#include "ui/View.h"

class RolePop;

// The chat of one seat in a private table's lobby: its bubble and its chat face. When the table starts, the seat moves
// from its lobby place to its place at the table, and its bubble turns to suit.
class SeatChat : public Sprite, public EventWrapper {
 public:
  explicit SeatChat(int seat) : seat_(seat) {}
  static SeatChat* create(int seat) { return build<SeatChat>(seat); }
  bool init();

  void onEnter() override;
  void onExit() override;

 private:
  void initView();
  void updatePos();
  void onClearExp();
  void onSeatChat(Event* event);
  bool isSeatUser(uint64_t userId) const { return m_pRoleVO->getUserID() != 0 && userId == m_pRoleVO->getUserID(); }
  RolePop* makeBubble(int screenSeat);

  int seat_;
  RefPtr<RoleVO> m_pRoleVO;
  RefPtr<RolePop> m_pRolePop;
  RefPtr<Sprite> m_pExpNode;
  int m_nScreenSeat = -65535;
};

// The six seats' chat in a private table's lobby, over its seats.
class SeatChatLayer : public Layer, public EventWrapper {
 public:
  static SeatChatLayer* create() { return build<SeatChatLayer>(); }
  bool init();

 private:
  std::vector<RefPtr<SeatChat>> seats_;
};
