#pragma once

#include <memory>
#include <vector>

#include "records/Family.h"
#include "ui/View.h"
#include "ui/widgets/TabBanner.h"
#include "util/ModalLayer.h"

// "家族福利": the week's glory on a bar with its step rewards, the mystery boxes beyond the last step, the total
// reward and the claim condition; last week's tab holds the claim button. It shows what the family model holds, and
// fetches a week only when its tab is chosen.
class FamilyWelfareDialog : public util::ModalLayer, public EventWrapper {
 public:
  enum Button { Close = 0, Claim = 1, Help = 2, SetCondition = 3 };

  static FamilyWelfareDialog* create() { return build<FamilyWelfareDialog>(); }

  bool init();
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  int currentWeek() const { return week_; }

 private:
  void initData();
  void initView();
  void initMenu();
  void initKey();
  void onUpdateContentView();
  Node* createProgressNode();
  Node* createExtraNode();
  Node* createRewardSprite(const std::vector<QVPROPNUM>& rewards, bool reached);
  void onMenuClick(MenuItem* sender, Button type);
  void onFamilyFinish(int code);

  RefPtr<Node> container_;
  RefPtr<Node> background_;
  std::unique_ptr<TabStrip> tabs_;
  int week_ = 1;
  bool touchBeganInside_ = false;
  QVFAMILYWELFARE welfare_;
};
