#pragma once

#include <string>

#include "records/MobileFee.h"
#include "ui/View.h"

// The daily match's panel on the first tab of the competition hall: its banner and entry terms, today's games, the
// opening hours, and the buttons to apply, to play and to read the rules.
class MobileFeeLayer : public Layer, public EventWrapper {
 public:
  static MobileFeeLayer* create() { return build<MobileFeeLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  // 15000 gives 1.5万, 20000 gives 2万, 9999 stays 9999.
  static std::string tansferNumToString(int n);

  // For tests.
  bool showsStart() const { return start_ && start_->isVisible(); }

 private:
  void initView();
  void updateView();
  void onMenuCall(int type);
  void onApplyFailed(const Value& failure);
  void onJoinFailed(const Value& failure);

  QVMOBILEFEEINFO info_;
  RefPtr<Label> entry_;
  RefPtr<Label> startTime_;
  RefPtr<Label> games_;
  RefPtr<MenuItem> apply_;
  RefPtr<MenuItem> start_;
};
