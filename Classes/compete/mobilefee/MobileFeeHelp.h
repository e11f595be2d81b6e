#pragma once

#include <memory>
#include "Engine/widget/ScrollView.h"

#include "ui/dialogs/BaseDialog.h"
#include "ui/widgets/TabBanner.h"

// The details of the daily match in the shared frame: two tabs in its title's place, the rules as one downloaded
// picture and the day's standings.
class MobileFeeCutLayer : public BaseDialog, public EventWrapper {
 public:
  static MobileFeeCutLayer* create() { return build<MobileFeeCutLayer>(); }
  enum Tab { Rules = 1, Grades = 2 };

  int tab() const { return tab_; }

 private:
  void initView() override;
  void onMenuClick(MenuItem* item, int type);
  void onCreateCmpeGJRule();
  void onCreateCmpeGJGrade();

  int tab_ = 0;
  std::unique_ptr<TabStrip> tabs_;
  RefPtr<Node> content_;
};

// The rules picture in a scroll view; it may arrive after the page is shown, and is measured again at the first touch.
class MobileFeeRule : public Layer {
 public:
  static MobileFeeRule* create() { return build<MobileFeeRule>(); }
  bool init();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void initView();
  float getViewHeight() const;
  void showViewScroll();

  RefPtr<Node> picture_;
  RefPtr<engine::ScrollView> scroll_;
  RefPtr<Node> container_;
  float height_ = 0;
};
