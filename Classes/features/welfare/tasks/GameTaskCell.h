#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/widget/TableView.h"
#include "models/rewards/TaskModel.h"
#include "ui/View.h"

// One task of the welfare page: its icon, title, progress bar, rewards, and the button that goes to do it or claims
// what it earned.
class GameTaskCell : public engine::TableViewCell, public EventWrapper {
 public:
  static GameTaskCell* create(Size size, const TaskProfile& task);
  bool init(Size size, const TaskProfile& task);

  void updateData(const TaskProfile& task);
  const TaskProfile& getData() const { return task_; }
  void setHighlight(bool on);
  // Runs the row's action, as a tap anywhere on it does.
  void onMenuClick();

  // "×1.5万" for 15000, "×800" for 800; the money text above 99999.
  static std::string countText(int64_t count);
  // The share of the bar that is filled: 0 for none, at least `least` for some, at most 1.
  static float fillShare(int num, int total, float least);
  // The reward panel: the props, then the growth points and the charm.
  static Node* createRewardPannel(const std::vector<TASKREWARD>& rewards, int vippoint, int charmpoint);

 private:
  void initView();
  void updateView();
  void onMenuDone(bool pressed);

  Size size_;
  TaskProfile task_;
  RefPtr<Node> highlight_;
  RefPtr<Node> iconHolder_;
  RefPtr<Label> title_;
  RefPtr<Label> progress_;
  RefPtr<Node> rewardHolder_;
  RefPtr<Label> extra_;
  RefPtr<NineSlice> barFill_;
  RefPtr<Node> buttonHolder_;
  float leastFill_ = 0;
};
