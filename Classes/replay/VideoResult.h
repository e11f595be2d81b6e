#pragma once

#include "game/rules/values/ResultVO.h"
#include "records/Replay.h"
#include "ui/View.h"

class Nickname;

// The settlement of a replayed hand: the six players' results as at the table, by player or by team, with the
// replay's own room, and three ways on: close and watch on, watch again, or back to the hall.
class VideoResult : public ColorLayer, public EventWrapper {
 public:
  static VideoResult* create(ResultVO* result, const QVVIDEOROOMINFO& room);
  bool init(ResultVO* result, const QVVIDEOROOMINFO& room);

 private:
  void initView();
  void initContent();
  void initScoreView();
  void initScoreTeamView();
  void initUserLine();
  void updateView();
  Nickname* getNickName(const ResultRankVO& rank, Vec2 position) const;

  RefPtr<ResultVO> result_;
  NineSlice* frameBg_ = nullptr;
  std::vector<NineSlice*> rails_;
  Node* container_ = nullptr;
  Node* content_ = nullptr;
  Sprite* title_ = nullptr;
  Label* basePointLabel_ = nullptr;
  float extraHeight_ = 60;
  bool noScore_ = false;
  bool teamView_ = false;
  QVVIDEOROOMINFO room_;
};
