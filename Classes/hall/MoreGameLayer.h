#pragma once

#include <vector>

#include "records/MoreGames.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// The panel that recommends the maker's other games: one highlighted at the top, the rest in a row below, each with
// a button that starts it when it is installed and opens its download page otherwise.
class MoreGameLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr int NoGame = -65535;

  static MoreGameLayer* create() { return build<MoreGameLayer>(); }
  bool init();
  void onEnter() override;

 private:
  void initView();
  void initRecommendItem();
  void initOtherListItem();
  void onMenuRec();
  void onMenuCall(MenuItem* sender);
  void onMenuClose();
  void open(const QVMOREGAME& game);

  std::vector<QVMOREGAME> games_;
  RefPtr<Node> panel_;
  QVMOREGAME recommended_;
  Menu* menu_ = nullptr;
};
