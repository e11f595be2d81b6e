#pragma once

#include <deque>
#include <map>
#include <vector>

#include "features/rozaze/RozazeWidgets.h"
#include "records/Horn.h"
#include "util/ModalLayer.h"

class CurrencyBar;
class SingleLine;

// The prize wheel: sixteen prizes on a ring, three grades (free once in a while, silver tickets, gold tickets), a
// multiple and start. The server draws; a light runs four to five laps and stops on the prize. Auto mode draws again
// while it can pay. At a table the wheel can be minimised into the welfare panel and goes on drawing there.
class RozazeLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr int RingSize = 16;
  static constexpr float SpinSeconds = 6;

  bool init();
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return isVisible(); }

  void enableHiddable();

  // Where cell `index` of the ring stands on the grid.
  static Vec2 ringPosition(int index);
  // The light's end, in cells from the ring's origin: four laps and the gap when the target is not before the start,
  // five laps less the gap when it is.
  static float spinEnd(int start, int target, int cells = RingSize);
  // Whether tail `k` of the light shows at cell count `b` of a spin from `start` to `end`.
  static bool isTailShown(int b, int k, float start, float end) { return b - 2 * k > start && b + 4 * k < end; }
  // "%02d:%02d" of a left time; the minutes are not capped.
  static std::string leftTimeText(int64_t seconds);

  int selectedGrade() const { return grade_; }

 private:
  void initView();
  void initGrids();
  void initFrame();
  void initNotice();
  void initMenuCommon();
  void initMenuRozaze();
  void initInfoBar();
  void listen();

  void onSelect(MenuItem* button, int grade);
  void showMults(int grade);
  void onMultiple(MenuItem* button, int multiple);
  int rememberedMultiple(int grade);
  void refreshTime();
  void onTimeTick();
  void updateTimeLabels();
  void updateItems();
  void twinkleItem();
  void showGridAnim(bool on);
  bool isPapalable();
  void onStart();
  void onRozazed(const Value& result);
  void startSpin();
  void onGridUpdate();
  void onGridTimerEnd();
  void showRozazedEnd();
  void enableAuto(bool on);
  void showAutos(bool on);
  void onAuto();
  void onPause();
  void onHidden(bool fromButton);
  void onHiddenRozazeOpen();
  void onBackKey(engine::KeyEvent& event);
  void onClose();
  void onRecord();
  void onShowProbability();
  void onBuy(int panelType);
  void displayTip(const std::string& text, float seconds);
  void displayTipEnd();
  void onNewHorn(const QVHORNINFO& horn);
  void nextHorn();
  bool isBusy() const;
  void placeLight(Sprite* light, int cell);
  void tipToast(const std::string& text) const;

  float factorX_ = 1;
  float factorY_ = 1;
  float fit_ = 1;
  int grade_;
  int multiple_ = 1;
  std::map<int, int> multiples_;
  std::vector<int> seqs_;
  int reveal_ = 0;
  int target_;
  int lastStop_;
  int drawnSeq_;
  int drawnMultiple_ = 1;
  float spinStart_ = 0;
  float spinEnd_ = 0;
  bool moving_ = false;
  std::deque<QVHORNINFO> horns_;
  bool hornShowing_ = false;

  RefPtr<Sprite> backdrop_;
  RefPtr<Sprite> root_;
  RefPtr<Layer> popUpLayer_;
  RefPtr<Node> closeLayer_;
  RefPtr<Node> hintLayer_;
  RefPtr<Node> grid_;
  RefPtr<Node> prizes_;
  RefPtr<Sprite> head_;
  std::vector<RefPtr<Sprite>> tails_;
  RefPtr<Node> multsNode_;
  RefPtr<MenuItem> selectedMult_;
  RefPtr<MenuItem> autoButton_;
  RefPtr<MenuItem> autoOnButton_;
  RefPtr<Layer> shield_;
  RefPtr<SingleLine> ticker_;
  RefPtr<Label> tip_;
  RefPtr<MenuItem> close_;
  RefPtr<MenuItem> start_;
  RefPtr<MenuItem> pause_;
  std::map<int, RefPtr<MenuItem>> gradeButtons_;
  RefPtr<MenuItem> selectedGrade_;
  RefPtr<Node> timeLine_;
  RefPtr<Node> spinTimer_;
  RefPtr<CurrencyBar> currencies_;
  RefPtr<Node> history_;
  std::vector<RefPtr<RozazeItem>> items_;
};
