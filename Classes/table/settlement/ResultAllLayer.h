#pragma once

#include <vector>

#include "records/OnlineHand.h"
#include "ui/View.h"

class Nickname;

// The settlement sheet of a private or duel table: the totals of all games played so far, per player or per team,
// with a count-down while the series runs and, at the end, a button to show it off. The online table feeds it.
class ResultAllLayer : public ColorLayer, public EventWrapper {
 public:
  // Null unless the round results hold six players.
  static ResultAllLayer* create();
  bool init();

  void updateView(int seconds, bool lastGame);

  void onExit() override;
  bool onTouchBegan(const Touch& touch) override { return true; }

 private:
  void initResultContent(Node* area);
  void initScoreTeamView(Node* area);
  Nickname* getNickName(const RESULTALLITEM& member) const;
  void countDown();
  void delayCountDown();
  void onClose();

  std::vector<RESULTTEAM> teams;
  int games = 0;
  bool teamView = false;
  bool lastGame = false;
  int secondsLeft = 0;
  RefPtr<NineSlice> panel_;
  RefPtr<Node> overlay_;
  RefPtr<AtlasLabel> digits_;
  RefPtr<Label> caption_;
};
