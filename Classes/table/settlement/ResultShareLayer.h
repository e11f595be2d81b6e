#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/values/ResultVO.h"
#include "records/DisplayedInfo.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// The poster that a winner shows off after a hand: a backdrop, a slogan, the result's title, my portrait, name and
// gains, and the product's band. It goes on top of the running scene for the screenshot, and any touch removes it.
class ResultShareLayer : public util::ModalLayer, public EventWrapper {
 public:
  static ResultShareLayer* create(ResultVO* result, const std::vector<QVDETAILINFO>& details);
  // The poster of a duel table, which has no hand's result.
  static ResultShareLayer* createDuel(int64_t amount);

  // The digits of a money text, with its point as the strip's glyph after "9".
  static std::string getNumericText(const std::string& money);

  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const Touch& touch) override { removeFromParent(); }

 private:
  void initWin();
  void initTop3();
  void initFamily();
  void initDuel(int64_t amount);

  void creatBg(const std::string& picture);
  void creatPeople();
  void creatSlogan(const std::string& pattern, bool family);
  void creatLine(const std::string& title, const std::string& line);
  void creatHead();
  Node* creatFriend(const QVDETAILINFO& detail, const std::string& nickname, int beans);
  void creatBattleHead(const std::string& caption);
  Node* createMoney(int64_t amount);

  RefPtr<ResultVO> result_;
  std::vector<QVDETAILINFO> details_;
};
