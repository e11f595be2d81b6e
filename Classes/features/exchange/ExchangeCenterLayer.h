#pragma once

#include <array>
#include <optional>

#include "ui/View.h"
#include "ui/widgets/TabBanner.h"
#include "util/ModalLayer.h"

// The exchange centre: a full-window screen with three tabs in its banner (goods for tickets, goods for beans, the
// player's orders) and his bean and ticket balances. The hall opens it on "SHOW_EXCGANGE_LAYER", once the ticket goods
// are loaded, always on the first tab.
class ExchangeCenterLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum Tab { Tickets = 0, Beans = 1, Records = 2 };
  static constexpr int TabCount = 3;

  static ExchangeCenterLayer* create() { return build<ExchangeCenterLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return true; }

  void displayTagContent(int tab);
  int currentTab() const { return tab_; }
  void updateMoney();

 private:
  void initView();
  void initContents();
  void onTagMenuCall(int tab);
  void onBackMenuCall();
  void doMoveToScene();
  void doBackToScene();

  std::optional<TabBanner> banner_;  // The tab items, the frame under the current one, the content area.
  int tab_ = Tickets;
  std::array<RefPtr<Node>, TabCount> tabLayers_;
  RefPtr<Label> beans_;
  RefPtr<Label> tickets_;
};
