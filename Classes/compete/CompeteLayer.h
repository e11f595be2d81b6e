#pragma once

#include <string>

#include "ui/View.h"
#include "util/ModalLayer.h"

class CurrencyPanel;
class HornPopLayer;
class VIPNickname;

// The competition hall: a full-window page with the daily match on its first tab and the Dou Di Zhu competitions on
// its second, and the host of everything that they open (the application, the details, the waiting room, the
// records, the rules of the daily match and the notice of being put out). It goes when a competition game starts,
// when the player leaves, and when another hall is asked for.
class CompeteLayer : public util::ModalLayer, public EventWrapper {
 public:
  static CompeteLayer* create() { return build<CompeteLayer>(); }
  bool init();

  enum MenuType { MobileFeeTab = 1, CompeteTab = 2, Back = 3, Records = 4, Charge = 5 };

  void onEnter() override;
  void onExit() override;

  // The large black notice over the hall, which fades away by itself.
  void tipBigBlack(const std::string& text);
  static void tip(const std::string& text);
  void onMenuClick(MenuItem* sender, int type);

  int menuType() const { return menuType_; }

 private:
  void initView();
  Layer* createLayer();
  void updateNickname();
  void checkAutoJoin();
  void showTab(int type, Node* panel, bool withRecords);
  void onCompeteFinish(int option);
  void onMobileFeeInfoFailed(const Value& failure);
  void onBeKicked(const Value& texts);
  void close();

  RefPtr<Layer> contentLayer_;
  RefPtr<Layer> dialogLayer_;
  RefPtr<Layer> tipLayer_;
  RefPtr<HornPopLayer> hornStrip_;
  RefPtr<Layer> topLayer_;
  RefPtr<MenuItem> mobileFeeTab_;
  RefPtr<MenuItem> competeTab_;
  RefPtr<NineSlice> tabFrame_;
  RefPtr<MenuItem> records_;
  RefPtr<VIPNickname> nickname_;
  RefPtr<CurrencyPanel> beans_;
  int menuType_ = MobileFeeTab;
  RefPtr<Sprite> newBadge_;
};
