#pragma once

#include <string>
#include <vector>

#include "game/rules/values/ResultVO.h"
#include "records/DisplayedInfo.h"
#include "ui/View.h"

class LimitPrompt;
class MammonResultEntry;
class Nickname;

// The settlement of a hand: on a dimmed table, one panel with the result's title, the six players' places and scores
// (or the two teams' totals), my own gains, my degree, and the buttons that close it. The table that receives the
// result makes it, adds it above itself and removes it before the next hand. It answers only with table events.
class ResultLayer : public ColorLayer, public EventWrapper {
 public:
  // What the buttons under the table do.
  enum MenuCode : int { Confirm = 0, Share = 2, KeepWatching = 3, JoinGame = 4, ResultAll = 5, LeaveWatching = 6 };

  static ResultLayer* create(ResultVO* result);
  bool init(ResultVO* result);

  bool isTributing() const { return seriesRunning_; }
  // On the table, shown or about to show after its short delay.
  bool isShownOrComing() const { return parent() && (!shownOnce_ || isVisible()); }
  // The name cell of one rank.
  Nickname* getNickName(const ResultRankVO& rank, Vec2 position, Vec2 anchor) const;
  // Opens the explanation of a capped win for the row that the sender's tag names.
  void onMenuCall(MenuItem* sender);

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override { return isVisible(); }

 private:
  bool shownOnce_ = false;
  // The panel.
  void initView();
  void initResultContent();
  void initScoreView();
  void initScoreTeamView();
  void initUserView();
  void initScoreBar();
  void updateView();
  void updateViewRailBg();
  void updataScoreBar(int score, int toNext);
  Label* figureLabel(const std::string& text) const;

  // The buttons, the count-down and what follows a close (ResultLayerMenu.cpp).
  void initMenu();
  void initResultAllMenu();
  void onMenuHandler(int code);
  void onMenuMember();
  void countDown();
  void delayCountDown();
  void showTip();
  // Why the series starts again: who escaped or went broke; "" when it simply ended.
  std::string getReasonText() const;
  void showGameStartTip();
  void showResultAllLayer();
  void popRechargeWindow(const ResultVO::Ranks& ranks);
  void initMammon();
  // Whether the hand's win may go into Mammon: a final result of an online hall table that won beans.
  bool isMammonShown() const;
  void updateMammon();
  void onMammonDeposit();
  void delayRemove();
  void delayShow();
  // While it waits to show: its texts' glyphs are rasterised, and its pictures looked into, in the frames that draw
  // nothing, a few characters and parts in each, rather than in the one that shows it over the whole window.
  void prepareAhead();

  // Where a row of the score table lies, from the top of the content.
  float rowY(int row) const;
  bool isCompact() const { return scoreOnly_ || spectating_; }

  RefPtr<ResultVO> result_;
  RefPtr<Node> panel_;
  RefPtr<NineSlice> panelBackground_;
  RefPtr<Node> content_;
  RefPtr<NineSlice> contentForeground_;
  std::vector<RefPtr<NineSlice>> rails_;
  RefPtr<NineSlice> scoreBarBack_;
  RefPtr<NineSlice> scoreBarFront_;
  RefPtr<Sprite> title_;
  RefPtr<Label> degreeLabel_;
  RefPtr<Label> countDownLabel_;
  RefPtr<Label> matchScoreLabel_;
  RefPtr<Label> baseScoreLabel_;
  RefPtr<AtlasLabel> countDownDigits_;
  RefPtr<MenuItem> confirmButton_;
  RefPtr<MenuItem> shareButton_;
  RefPtr<Node> mammonNode_;
  MammonResultEntry* mammon_ = nullptr;  // The same node as mammonNode_.

  int countDown_ = -65535;
  float extraHeight_ = 0;
  float extraWidth_ = 0;
  bool seriesRunning_ = false;
  bool startTipPending_ = true;
  bool glyphsLeft_ = true;
  bool picturesLeft_ = true;
  int lastDegreeScore_ = 0;
  int lastPointsToNext_ = 0;
  bool scoreOnly_ = false;
  bool teamScoring_ = false;
  bool online_ = false;
  bool spectating_ = false;
  std::vector<QVDETAILINFO> details_;
};
