#pragma once

#include <map>
#include <vector>

#include "Engine/scene/Progress.h"
#include "features/dozez/DozezWidgets.h"
#include "util/ModalLayer.h"

class CurrencyBar;

// The fruit board: three types of light, each with rows of prize cells. A light, free once in a while for type 1 and
// paid in tickets times the multiple for the others, lights one cell that the server picks and pays its prize; a row
// that is all lit flies to its box below the board. In the hall it closes; at a table it hides into its welfare button
// instead and, with auto-play on, goes on lighting there.
class DozezLayer : public util::ModalLayer, public EventWrapper {
 public:
  explicit DozezLayer(bool inTable) : inTable_(inTable) {}
  static DozezLayer* create(bool inTable) { return build<DozezLayer>(inTable); }
  virtual bool init();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override { return isVisible(); }

  // Where cell `i` of a row of `count` stands, and the connector after it, from the row's middle.
  static float cellX(int count, int i);
  static float lineX(int count, int i) { return cellX(count, i) + 61; }
  static float boxX(int count, int k) {
    return -90.0f * static_cast<float>(count - 1) + 180.0f * static_cast<float>(k);
  }
  // The price under a type's button at a multiple: its countdown, "免费" or "200游戏豆/次".
  static std::string costText(const QVBENKOINFO& info, int type, int multiple);

  int currentType() const { return type_; }
  int currentMultiple() const { return multiple_; }
  int getMultiple(int type);

 private:
  void initView();
  void initMenu();
  void initAutoMenu();
  void initCostLabel();
  void initInfoBar();
  void listen();

  void updateView();
  void updateMultiples();
  void updateBenkos();
  void updateBoxs();
  void updateEnergy();
  void updateLabel();
  void updateTimeLabels();
  void onTimeTick();
  void startAnimBenkos();

  void setMultiple(int type, int multiple);
  void selectButton(RefPtr<MenuItem>& selected, MenuItem* button);
  void onSelect(MenuItem* button, int type, bool byUser);
  void onMultiple(MenuItem* button, int multiple, bool byUser);
  void onStart();
  void onLightFinish(const QVBENKOREWARD& reward);
  void onLightFailed();
  void enableDozezStart();
  void onSingleLightAnimEnd(const QVBENKOREWARD& reward);
  void animLightLineCheck(const QVBENKOREWARD& reward);
  void animLightLineDozez(const std::vector<QVBENKOITEM>& cells, const QVBENKOREWARD& reward);
  void animLightLineMove(int line, int linesCompleted);
  void autoDozezLight();
  void createRewardLayer(const QVBENKOREWARD& reward, bool reportOnClose);

  void enableAuto(bool on);
  void onAuto();
  void onAutoCancel();
  void onHidden();
  void onOpenDozezLayer();
  void onBackKey(engine::KeyEvent& event);
  void onClose();
  void onRecord();
  void onProbability();
  void onBuy(int panelType);
  bool isRefusing() const;

  bool inTable_;
  bool busy_ = false;
  std::vector<int> types_;
  int type_;
  int multiple_ = 1;
  std::map<int, int> multiples_;
  std::map<int, std::vector<QVBENKOITEM>> lines_;
  std::map<int, RefPtr<DozezItem>> items_;
  std::map<int, RefPtr<DozezSelect>> selects_;
  std::map<int, RefPtr<Label>> costLabels_;

  RefPtr<Sprite> backdrop_;
  RefPtr<Sprite> board_;
  RefPtr<Node> multiplesNode_;
  RefPtr<Node> cellsNode_;
  RefPtr<Node> effectsNode_;
  RefPtr<Node> flightNode_;
  RefPtr<Node> boxesNode_;
  RefPtr<DozezEnergy> energy_;
  RefPtr<Label> title_;
  RefPtr<Layer> barLayer_;
  RefPtr<Layer> dialogLayer_;
  RefPtr<Layer> rewardLayer_;
  RefPtr<Layer> shield_;
  RefPtr<CurrencyBar> currencies_;

  RefPtr<MenuItem> selectedType_;
  RefPtr<MenuItem> selectedMultiple_;
  std::vector<RefPtr<MenuItem>> typeButtons_;
  RefPtr<MenuItem> start_;
  RefPtr<MenuItem> pause_;
  RefPtr<MenuItem> auto_;
  RefPtr<MenuItem> autoCancel_;
  RefPtr<engine::Progress> startShield_;
  RefPtr<Node> shieldDriver_;
};
