#pragma once

#include <array>
#include <optional>

#include "ui/View.h"
#include "ui/widgets/TabBanner.h"
#include "util/ModalLayer.h"

class MoneyCom;

// The shop: a full-screen layer with four tabs in its banner (bean packs, coin packs, member packages, props), the
// player's balances and a help button. Packs are paid in cash through the payment entry; props and packages open the
// purchase dialog. The hall makes it on "NTF_SHOW_SHOP".
class ShopLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum Tab { Beans = 0, Coins = 1, Members = 2, Props = 3 };
  static constexpr int TabCount = 4;

  static ShopLayer* create() { return build<ShopLayer>(); }
  bool init();

  void displayTagContent(int tab);
  int currentTab() const { return tab_; }

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return true; }

 private:
  void initView();
  void initContents();
  Node* createCoinLayer();
  Node* createPropLayer();
  void updateMoney();
  void updatePropLayer();
  void onTagMenuCall(int tab);
  void doBackToScene();

  int tab_ = Beans;
  std::optional<TabBanner> banner_;  // The tab items, the frame under the current one, the content area.
  std::array<RefPtr<Node>, TabCount> tabLayers_;
  RefPtr<Label> coinLabel_;
  RefPtr<MoneyCom> beans_;
  RefPtr<MenuItem> help_;
};
