#pragma once

#include <string>
#include <vector>

#include "records/Prop.h"
#include "ui/View.h"

// The player's two timed props at the table, the amulet and the double-score card: a button each with the prop's icon
// and the time left, counting down once a second. A prop that has run out offers, by its button, to get another.
class AmuletDoublePropButton : public Sprite, public EventWrapper {
 public:
  static constexpr int DoubleScoreCard = 1009;
  static constexpr int Amulet = 1013;

  static AmuletDoublePropButton* create() { return build<AmuletDoublePropButton>(); }
  bool init();
  void onEnter() override;
  void onExit() override;

  static std::string getPropIcon(int id);
  // The time left as the button tells it: hours and minutes, minutes, or seconds.
  static std::string timeText(uint32_t seconds);
  // The label of a prop's button. Also sets the label colour, the paused mark and the run-out count, and enables or
  // disables the prop's button.
  std::string SecondsConvertoStrtime(const tagQVPROPINFO& prop);
  void delayToUpdataLabel();

 private:
  void initView();
  void getLimitePropInfo();
  MenuItem* createButton(int id);
  void onPropButtonClick(int id);
  void onUpdataLayer();
  tagQVPROPINFO* timedProp(int id);
  void enableButton(int id, bool enabled);
  bool allRunOut() const { return expired_ == static_cast<int>(timedProps_.size()); }

  std::vector<tagQVPROPINFO> timedProps_;
  std::vector<RefPtr<Label>> labels_;
  std::vector<RefPtr<NineSlice>> backgrounds_;
  std::vector<RefPtr<MenuItem>> buttons_;
  Size icon_;
  Color labelColor_ = colors::White;
  bool paused_ = false;
  int expired_ = 0;
  RefPtr<Sprite> holder_;
};
